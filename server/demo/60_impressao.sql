-- Demo data of the slip and trade-bill prints: receivable titles, invoices,
-- clients, load lists and a rural property that walk every branch of the five
-- slip forms and of both trade-bill prints. Keys from 9100 up, clear of the
-- base demo; the company, the configuration row and the collection kind are
-- added only when the base demo has not made them.
--
--   tesouraria-host boletos banco-do-brasil 9501,9502,9503 --primeiro 1000 --grade
--   tesouraria-host boletos credinosp 9501,9502,9503          (observations of 9501, with a cooperative code)
--   tesouraria-host duplicatas halvercott 9101,9102,9104      (Dup.txt)
--   tesouraria-host duplicatas halvercott 9105                (distributed load list: the alternative query)
--   tesouraria-host duplicatas halvercott 9103                (undistributed list, no bills: an empty file)
--   tesouraria-host duplicatas torquelia 9601,9602,9603,9604 --condicoes 3,5%

INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, cidade, uf)
  SELECT 1, 'ZELVO DEMONSTRAÇÃO LTDA', 'J', '12.345.678/0001-95', 'SÃO PAULO', 'SP'
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fis.empresa WHERE codigo_empresa = 1);
-- The configuration row is the base demo's: the invoice observations of the
-- Credinosp and Banco Real slips print only when CODIGO_COOPERATIVA is above 0,
-- and IMPRESSAO_VENCIMENTO_FAT 'O' prints the original due dates on trade bills.
INSERT INTO zelvo.config_zelvo (id, validar_cnpj_cpf, codigo_cooperativa, impressao_vencimento_fat)
  SELECT 1, 1, 0, 'O' WHERE NOT EXISTS (SELECT 1 FROM zelvo.config_zelvo);

INSERT INTO zelvo_fin.especie_cobranca (id_especie_cobranca, descricao, valor_minimo_boleto, taxa_adicional, observacao)
  VALUES (9101, 'DUPLICATA MERCANTIL', 50.00, 2.50, 'NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO');
INSERT INTO zelvo_fin.representante (codigo_representante, razao_social) VALUES (9107, 'REPRESENTAÇÕES SUL LTDA');

-- Clients: a company with a billing address, a person (CPF) without district,
-- a cooperative whose document has no digits.
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, tipo_pessoa,
  inscricao_estadual, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca, cep_cobranca)
  VALUES (9101, 'COMERCIAL HALVER LTDA', 'RUA XV DE NOVEMBRO', '1500', 'CENTRO', 'CURITIBA', 'PR', '80020-310',
  '11.222.333/0001-81', 'J', '901.234.567-89', 'CAIXA POSTAL', '55', NULL, 'CURITIBA', 'PR', '80000-000');
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, tipo_pessoa,
  inscricao_estadual)
  VALUES (9102, 'JOÃO PEREIRA', 'RUA DAS ARAUCÁRIAS', NULL, NULL, 'PONTA GROSSA', 'PR', '84010-000', '123.456.789-09', 'F',
  'ISENTO');
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, tipo_pessoa,
  inscricao_estadual)
  VALUES (9103, 'COOPERATIVA SEM CNPJ', 'AV. CENTRAL', '10', 'VILA NOVA', 'LONDRINA', 'PR', '86010-000', 'ISENTO', 'J', NULL);

-- Load lists: 9900 distributed, 9901 and 9902 not.
INSERT INTO zelvo_ven.romaneio (sequencial_romaneio, distribuir) VALUES (9900, 'C');
INSERT INTO zelvo_ven.romaneio (sequencial_romaneio, distribuir) VALUES (9901, 'N');
INSERT INTO zelvo_ven.romaneio (sequencial_romaneio, distribuir) VALUES (9902, 'N');
-- Invoices: 9101 and 9102 carry their bills; 9104 a rural producer's; 9105 is in
-- the distributed list 9900, whose bills hang on 9101 and 9106; 9103 has none.
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9101, 4521, {DATE-10}, 1, 9101, 9900);
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9102, 4522, {DATE-8}, 1, 9101, 9901);
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9103, 4524, {DATE-6}, 1, 9103, 9902);
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9104, 4525, {DATE-5}, 1, 9102, 9901);
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9105, 4526, {DATE-4}, 1, 9101, 9900);
INSERT INTO zelvo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (9106, 4523, {DATE-7}, 1, 9103, 9900);

-- Slip titles: a common one, one below the collection kind's minimum (the
-- additional fee), one exactly at it.
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_representante,
  id_especie_cobranca, numero_titulo, situacao, data_emissao, data_vencimento, valor, desconto, data_desconto, mora_diaria)
  VALUES (9501, 1, 9101, 9107, 9101, '004521-1', 'A', {DATE-10}, {DATE+20}, 1000.00, 10.00, {DATE+15}, 3.30);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_representante,
  id_especie_cobranca, numero_titulo, situacao, data_emissao, data_vencimento, valor, mora_diaria)
  VALUES (9502, 1, 9101, 9107, 9101, '004521-2', 'A', {DATE-10}, {DATE+50}, 8.00, 0.03);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, id_especie_cobranca,
  numero_titulo, situacao, data_emissao, data_vencimento, valor, mora_diaria)
  VALUES (9503, 1, 9102, 9101, '004525-1', 'A', {DATE-5}, {DATE+25}, 50.00, 0.17);
INSERT INTO zelvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2)
  VALUES (9501, 9501, 'NF 4521 PEDIDO 778');
INSERT INTO zelvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2)
  VALUES (9502, 9501, 'ENTREGA PARCIAL');

-- Trade-bill titles (state 'G' to print): 9601 with a discount and two
-- observations; 9602 with a rebate, a discount and a commercial agreement, and
-- words longer than 90 characters; 9603 originally due on presentation (the
-- due date printed is the original one when the system says so), for a rural
-- producer, already printed; 9604 for the client without digits in its
-- document, in the distributed list; 9605 settled (never printed).
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_representante,
  id_especie_cobranca, numero_titulo, situacao_duplicata, data_emissao, data_vencimento, data_vencimento_original, valor,
  desconto, data_desconto, abatimento)
  VALUES (9601, 1, 9101, 9107, 9101, '4521/1', 'G', {DATE-10}, {DATE+20}, {DATE+19}, 1234.56, 12.50, {DATE+15}, 0);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, id_especie_cobranca,
  numero_titulo, situacao_duplicata, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, data_desconto,
  abatimento)
  VALUES (9602, 1, 9101, 9101, '4522/1', 'G', {DATE-8}, {DATE+52}, {DATE+52}, 1234567.89, 5.00, {DATE+45}, 100.00);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, id_especie_cobranca,
  numero_titulo, situacao_duplicata, data_emissao, data_vencimento, data_vencimento_original, valor)
  VALUES (9603, 1, 9102, 9101, '4525/1', 'I', {DATE-5}, {DATE+10}, {DATE-5}, 30.00);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, id_especie_cobranca,
  numero_titulo, situacao_duplicata, data_emissao, data_vencimento, data_vencimento_original, valor)
  VALUES (9604, 1, 9103, 9101, '4523/1', 'G', {DATE-7}, {DATE+23}, {DATE+23}, 0.01);
INSERT INTO zelvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, id_especie_cobranca,
  numero_titulo, situacao_duplicata, data_emissao, data_vencimento, valor, data_baixa)
  VALUES (9605, 1, 9101, 9101, '4521/9', 'G', {DATE-10}, {DATE+20}, 10.00, {DATE-1});

INSERT INTO zelvo_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf)
  VALUES (9101, 'PR-123.456', 'ESTRADA DO CAMPO KM 5', 'CASTRO', '84165-000', 'PR');
INSERT INTO zelvo_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) VALUES (9101, 9101);
INSERT INTO zelvo_ven.pedido (sequencial_pedido) VALUES (9800);
INSERT INTO zelvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual) VALUES (9800, 9800, 3.50);
INSERT INTO zelvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)
  VALUES (9105, 'DESCONTO CONTRATUAL', 'A');
INSERT INTO zelvo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca) VALUES (9602, 9105);

INSERT INTO zelvo_fin.relacionamento_titulo_receber (id_relacionamento, sequencial_titulo_receber, sequencial_nota_saida,
  id_venda_pdv, sequencial_pedido) VALUES (9601, 9601, 9101, NULL, NULL);
INSERT INTO zelvo_fin.relacionamento_titulo_receber (id_relacionamento, sequencial_titulo_receber, sequencial_nota_saida,
  id_venda_pdv, sequencial_pedido) VALUES (9602, 9602, 9102, NULL, 9800);
INSERT INTO zelvo_fin.relacionamento_titulo_receber (id_relacionamento, sequencial_titulo_receber, sequencial_nota_saida,
  id_venda_pdv, sequencial_pedido) VALUES (9603, 9603, 9104, 9101, NULL);
INSERT INTO zelvo_fin.relacionamento_titulo_receber (id_relacionamento, sequencial_titulo_receber, sequencial_nota_saida,
  id_venda_pdv, sequencial_pedido) VALUES (9604, 9604, 9106, NULL, NULL);
INSERT INTO zelvo_fin.relacionamento_titulo_receber (id_relacionamento, sequencial_titulo_receber, sequencial_nota_saida,
  id_venda_pdv, sequencial_pedido) VALUES (9605, 9605, 9101, NULL, NULL);

INSERT INTO zelvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
  observacao2, observacao3, observacao4) VALUES (9601, 9601, 'A', 'PEDIDO', 'ENTREGA', 12.30);
INSERT INTO zelvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
  observacao2, observacao3, observacao4) VALUES (9602, 9601, 'B', 'LOTE', NULL, 1500.00);
