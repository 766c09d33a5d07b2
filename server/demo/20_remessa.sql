-- Demo data of the payment remittance: approved and sent batches on a bank
-- whose register names the generic CNAB 240 writer, one per road of a run.
-- Keys from 4000 up, clear of the base demo; the company, the configuration
-- row and the right to send are added only when the base demo has not made
-- them. The password is the demo user's (tesouraria-host init-demo).
--
--   tesouraria-host send --batch 4001 --password demo
--       a clean batch: two credits, a bar-code title and a transfer; the file
--       is written, checked and recorded (its number is 01: a batch of the same
--       payment date was sent as ...00)
--   tesouraria-host send --batch 4002 --password demo
--       inconsistencies (a settled title, an empty modality, a name with a line
--       break, a PIX item this layout does not write, an item without purpose):
--       the report as a PDF, "Envio do arquivo cancelado !", nothing recorded
--   tesouraria-host send --batch 4003 --password demo
--       an account without a remittance folder: "A pasta de remessa da conta
--       223344 (banco 756) não está configurada. ..."
--   tesouraria-host send --batch 4004 --password demo
--       after 4001: its file name is the one 4001 took today, so the file
--       exists ("O arquivo ... já existe no diretório!"); the run stops, or
--       goes on under another name with --arquivo NOME.REM
--   tesouraria-host send --batch 4005 --password demo --cancel
--       a sent batch set back to approved

INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, cidade, uf)
  SELECT 1, 'ZELVO DEMONSTRAÇÃO LTDA', 'J', '12.345.678/0001-95', 'SÃO PAULO', 'SP'
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fis.empresa WHERE codigo_empresa = 1);
INSERT INTO zelvo.config_zelvo (id, validar_cnpj_cpf)
  SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM zelvo.config_zelvo);
INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco)
  SELECT UPPER({DB_USER}), 1
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fin.usuario_pagamento_eletronico WHERE UPPER(nome) = UPPER({DB_USER}));

-- The bank: any code the file check tests for the line length and the total
-- only; its register names the generic writer (blanks around the name are
-- trimmed when it is read).
INSERT INTO zelvo_fin.banco (codigo_banco, nome)
  SELECT 756, 'BANCO COOPERATIVO DO BRASIL'
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fin.banco WHERE codigo_banco = 756);
UPDATE zelvo_fin.banco
   SET remessa_pagamento_eletronico = ' ex_gera_pagamento_eletronico_cnab240 ',
       leiaute_pagfor = 'CNAB 240', versao_leiaute_arquivo_pagfor = '089', densidade_gravacao_pagfor = '01600',
       codigo_ispb = '02038232'
 WHERE codigo_banco = 756 AND remessa_pagamento_eletronico IS NULL;
INSERT INTO zelvo_fin.banco (codigo_banco, nome, codigo_ispb)
  SELECT 341, 'ITAU UNIBANCO S.A.', '60701190'
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fin.banco WHERE codigo_banco = 341);
INSERT INTO zelvo_fin.banco (codigo_banco, nome, codigo_ispb)
  SELECT 237, 'BANCO BRADESCO S.A.', '60746948'
  WHERE NOT EXISTS (SELECT 1 FROM zelvo_fin.banco WHERE codigo_banco = 237);

INSERT INTO zelvo_fin.historico_bancario (codigo_historico_bancario, descricao) VALUES (4001, 'PAGAMENTO ELETRÔNICO');
INSERT INTO zelvo_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES (4001, 'BAIXA POR REMESSA');
INSERT INTO zelvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('PGE', 'PAGAMENTO ELETRÔNICO', 'D');

INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (4001, 756, '4001', '7', 'AGÊNCIA CENTRO', 'RUA DIREITA, 10');
-- 4001: the paying account; 4002: an account without a remittance folder;
-- 4003: the company's own account that receives the transfer.
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito,
  nome, identificacao_empresa, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (4001, 1, 4001, '123456', '9', 'CONTA PAGAMENTOS', '4001', '12.345.678/0001-95', '000123456');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito,
  nome, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (4002, 1, 4001, '223344', '1', 'CONTA SEM PASTA', '12.345.678/0001-95', '000123457');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito,
  nome, cnpj_empresa)
  VALUES (4003, 1, 4001, '778899', '5', 'CONTA APLICAÇÃO', '12.345.678/0001-95');

INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario,
  codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
  numero_pagamento, sequencial_paga_eletronico)
  VALUES (4001, 756, 4001, 4001, 'PGE', 1, '{DEMO_DIR}/remessa/756/', '{DEMO_DIR}/retorno/756/', 1, NULL);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario,
  codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, numero_pagamento)
  VALUES (4002, 756, 4001, 4001, 'PGE', 1, NULL, 1);

-- Suppliers with a valid CNPJ and a valid CPF.
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc,
  e_mail, fone)
  VALUES (4001, 'J', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'AV. PAULISTA', '1000', 'BELA VISTA', 'SÃO PAULO', 'SP',
  '01310-100', '11.222.333/0001-81', 'financeiro@papeis.example', '1133334444');
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc)
  VALUES (4002, 'F', 'JOSÉ DA SILVA', 'RUA DAS ACÁCIAS', '25', 'JARDIM', 'CAMPINAS', 'SP', '13010-000', '123.456.789-09');

-- Titles. 4011 is already settled.
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4001, 1, 4001, 'NF-4001', {DATE-10}, {DATE+3}, {DATE+3}, 1500.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4002, 1, 4002, 'RPA-77', {DATE-5}, {DATE+3}, {DATE+3}, 250.75, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4003, 1, 4001, 'BOL-9', {DATE-20}, {DATE+3}, {DATE+3}, 1240.20, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4004, 1, 4002, 'RPA-78', {DATE-5}, {DATE+4}, {DATE+4}, 90.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4005, 1, 4001, 'NF-4005', {DATE-30}, {DATE+3}, {DATE+3}, 10.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4006, 1, 4001, 'NF-4006', {DATE-30}, {DATE+4}, {DATE+4}, 20.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4011, 1, 4001, 'NF-4011', {DATE-40}, {DATE-1}, {DATE-1}, 100.00, {DATE-1});
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4012, 1, 4001, 'NF-4012', {DATE-10}, {DATE+3}, {DATE+3}, 200.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4013, 1, 4001, 'NF-4013', {DATE-10}, {DATE+3}, {DATE+3}, 300.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4014, 1, 4002, 'PIX-1', {DATE-10}, {DATE+3}, {DATE+3}, 400.00, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento, data_vencimento_original, valor, data_baixa) VALUES
  (4015, 1, 4002, 'RPA-79', {DATE-10}, {DATE+3}, {DATE+3}, 500.00, NULL);

-- How each title is paid. Credits to an Itaú account (modality 01, purpose 20).
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor, codigo_compensacao) VALUES
  (4001, 4001, '01', 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J',
  '11.222.333/0001-81', 1500.00, '018');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor, codigo_compensacao) VALUES
  (4002, 4002, '01', 20, '02', 'CC', 756, 237, 2222, '0', '445566', '1', 'JOSÉ DA SILVA', 'F', '123.456.789-09', 250.75,
  '018');
-- A bar-code title (modality 30): its bar code as read from the slip.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor, valor_documento, digito_codigo_barra, fator_vencimento, campo_livre,
  codigo_indice, carteira, nosso_numero, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador) VALUES
  (4003, 4003, '30', 20, '02', 'CC', 756, 237, 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J', '11.222.333/0001-81',
  1240.20, 1240.20, 7, 4043, '0448056168623793601105800', 9, 9, '05616862379', 'ZELVO DEMONSTRAÇÃO LTDA', 'J',
  '12.345.678/0001-95');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4004, 4004, '01', 20, '02', 'CC', 756, 237, 2222, '0', '445566', '1', 'JOSÉ DA SILVA', 'F', '123.456.789-09', 90.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4005, 4005, '01', 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J',
  '11.222.333/0001-81', 10.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4006, 4006, '01', 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J',
  '11.222.333/0001-81', 20.00);
-- The faults of batch 4002: a settled title (4011), no modality (4012), a
-- line break inside the favoured name (4013), a PIX payment (4014) and no
-- purpose (4015).
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4011, 4011, '01', 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J',
  '11.222.333/0001-81', 100.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4012, 4012, NULL, 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA', 'J',
  '11.222.333/0001-81', 200.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4013, 4013, '01', 20, '02', 'CC', 756, 341, 1234, '5', '98765', '4', 'DISTRIBUIDORA PAULISTA
341000100000000000000000000000000', 'J', '11.222.333/0001-81', 300.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor, tipo_chave, chave_pix) VALUES
  (4014, 4014, '45', 20, '02', 'CC', 756, 341, 'JOSÉ DA SILVA', 'F', '123.456.789-09', 400.00, '02',
  'jose.silva@exemplo.example');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor,
  digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) VALUES
  (4015, 4015, '01', NULL, '02', 'CC', 756, 237, 2222, '0', '445566', '1', 'JOSÉ DA SILVA', 'F', '123.456.789-09', 500.00);

-- The batches. 4005 and 4006 were sent before: their file names make the next
-- numbers of their payment dates 01.
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4001, 1, 4001, {NOW}, 'TESOURARIA', {DATE+3}, 'A', 'E', 4001, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4002, 1, 4001, {NOW}, 'TESOURARIA', {DATE+3}, 'A', 'E', 4002, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4003, 1, 4002, {NOW}, 'TESOURARIA', {DATE+3}, 'A', 'E', 4003, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4004, 1, 4001, {NOW}, 'TESOURARIA', {DATE+4}, 'A', 'E', 4004, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4005, 1, 4001, {DATE-1}, 'TESOURARIA', {DATE+3}, 'E', 'E', 4005, 'PG010100', 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (4006, 1, 4001, {DATE-1}, 'TESOURARIA', {DATE+4}, 'E', 'E', 4006, 'PG020200', 0);

INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4001, 4001, 4001, 4001);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4002, 4001, 4002, 4002);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4003, 4001, 4003, 4003);
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino,
  documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta) VALUES
  (4001, 4001, 4003, 'TRF-01', 'APLICACAO', 5000.00, '01', 'TRANSFERENCIA', '20', 'CC');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4011, 4002, 4011, 4011);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4012, 4002, 4012, 4012);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4013, 4002, 4013, 4013);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4014, 4002, 4014, 4014);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4015, 4002, 4015, 4015);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4016, 4003, 4004, 4004);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4017, 4004, 4004, 4004);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4018, 4005, 4005, 4005);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES (4019, 4006, 4006, 4006);
