-- Demo data of the CNAB 240 writers of HSBC (399), Banco Real (356),
-- Santander (33) and Bradesco (237): one approved batch per bank with an item
-- of every modality its layout writes, on the base demo's accounts of those
-- banks. Keys of this area: batches 5001-5004, payable titles and their
-- modality rows 5001-5060, title items 5001-5060, transfer items 5101-5104,
-- the social-security payment code 5001.
--
--   tesouraria-host send --batch 5001 --password demo
--       HSBC: credits 01, DOC 03, order 02, savings 05, cash order 07,
--       social security 34 (segments A, B and D), bar-code titles 30 and 31,
--       a transfer of purpose 50
--   tesouraria-host send --batch 5002 --password demo
--       Banco Real: credits 01, DOC 03, TED 41, bar-code titles 30 and 31 (the
--       31 rebuilt from its parts), a utility bill 11 and an FGTS bill (O and
--       W), DARF 16, GPS 17, DARF Simples 18, GARE 22, IPVA 25, licensing 26,
--       DPVAT 27, a transfer
--   tesouraria-host send --batch 5003 --password demo
--       Santander: credits 01, DOC 03, identified transfer 35 (segment I),
--       bar-code titles 30 and 31 (J and J-52), a utility bill 11, DARF 16,
--       GPS 17, DARF Simples 18, GARE 22, IPVA 25, licensing 26, DPVAT 27, a
--       transfer
--   tesouraria-host send --batch 5004 --password demo
--       Bradesco CNAB 240 (a PIX remittance): credits 01, order 02, DOC 03, TED
--       41 and 43, PIX by key 45 and by QR code 47, bar-code titles 30 and 31,
--       a utility bill 11 and an FGTS bill (O and W), DARF 16, GPS 17, DARF
--       Simples 18, DARJ 21, GARE 22, a transfer. The bank register keeps one
--       row per bank code, and the base demo's row 237 names Bradesco's
--       500-character writer; this batch is sent once that row names the
--       CNAB 240 pair instead (remessa_pagamento_eletronico
--       'ex_gera_pagamento_eletronico_bradescocnab240',
--       retorno_pagamento_eletronico 'ex_processar_retorno_bradescocnab240',
--       leiaute_pagfor 'CNAB 240'), as the bank's CNAB 240 customers have it
--       (tests/remittance/support/cnab240_banks.h switches it so).

-- HSBC's code of the company has six digits (the base demo's account holds
-- it zero-filled to eight).
UPDATE zelvo_fin.conta_corrente SET identificacao_empresa = '126584' WHERE sequencial_conta_corrente = 7;

INSERT INTO zelvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)
  VALUES (5001, 2100, 'EMPRESAS EM GERAL - CNPJ');

-- Titles: every one open, due in two days (the batches' payment date).
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo,
  data_emissao, data_vencimento, data_vencimento_original, tipo_desconto, desconto, desconto_diario, despesas, abatimento,
  multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor) VALUES
  (5001, 1, 2, 'DUP', '050001', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1850.00, 'F', NULL),
  (5002, 1, 1, 'DUP', '050002', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 920.40, 'F', NULL),
  (5003, 1, 3, 'REC', '050003', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 310.00, 'F', NULL),
  (5004, 1, 2, 'DUP', '050004', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 455.10, 'F', NULL),
  (5005, 1, 3, 'REC', '050005', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 120.00, 'F', NULL),
  (5006, 1, 2, 'TRI', '050006', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 3120.55, 'F', NULL),
  (5007, 1, 2, 'DUP', '050007', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1850.00, 'F', NULL),
  (5008, 1, 1, 'DUP', '050008', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2345.67, 'F', NULL),
  (5011, 1, 2, 'DUP', '050011', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1500.00, 'F', 'PEDIDO 4471'),
  (5012, 1, 1, 'DUP', '050012', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 780.25, 'F', NULL),
  (5013, 1, 3, 'REC', '050013', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2200.00, 'F', NULL),
  (5014, 1, 2, 'DUP', '050014', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 960.40, 'F', NULL),
  (5015, 1, 1, 'DUP', '050015', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 640.00, 'F', NULL),
  (5016, 1, 2, 'TRI', '050016', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 456.78, 'F', NULL),
  (5017, 1, 2, 'TRI', '050017', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1280.90, 'F', NULL),
  (5018, 1, 2, 'TRI', '050018', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2150.00, 'F', NULL),
  (5019, 1, 2, 'TRI', '050019', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 4300.00, 'F', NULL),
  (5020, 1, 2, 'TRI', '050020', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1234.56, 'F', NULL),
  (5021, 1, 2, 'TRI', '050021', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 870.00, 'F', NULL),
  (5022, 1, 2, 'TRI', '050022', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1650.30, 'F', NULL),
  (5023, 1, 2, 'TRI', '050023', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 145.20, 'F', NULL),
  (5024, 1, 2, 'TRI', '050024', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 98.40, 'F', NULL),
  (5031, 1, 2, 'DUP', '050031', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2750.00, 'F', 'CONTRATO 88'),
  (5032, 1, 1, 'DUP', '050032', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 530.00, 'F', NULL),
  (5033, 1, 2, 'DUP', '050033', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1990.00, 'F', NULL),
  (5034, 1, 2, 'DUP', '050034', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2110.30, 'F', NULL),
  (5035, 1, 1, 'DUP', '050035', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2345.67, 'F', NULL),
  (5036, 1, 2, 'TRI', '050036', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 456.78, 'F', NULL),
  (5037, 1, 2, 'TRI', '050037', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2150.00, 'F', NULL),
  (5038, 1, 2, 'TRI', '050038', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 4300.00, 'F', NULL),
  (5039, 1, 2, 'TRI', '050039', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1000.00, 'F', NULL),
  (5040, 1, 2, 'TRI', '050040', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 870.00, 'F', NULL),
  (5041, 1, 2, 'TRI', '050041', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1650.30, 'F', NULL),
  (5042, 1, 2, 'TRI', '050042', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 145.20, 'F', NULL),
  (5043, 1, 2, 'TRI', '050043', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 98.40, 'F', NULL),
  (5044, 1, 2, 'DUP', '050044', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 3300.00, 'F', NULL),
  (5045, 1, 2, 'DUP', '050045', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 980.00, 'F', NULL),
  (5051, 1, 2, 'DUP', '050051', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1430.00, 'F', NULL),
  (5052, 1, 1, 'DUP', '050052', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 610.00, 'F', NULL),
  (5053, 1, 2, 'DUP', '050053', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2480.00, 'F', NULL),
  (5054, 1, 1, 'DUP', '050054', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 7300.00, 'F', NULL),
  (5055, 1, 2, 'DUP', '050055', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 12500.00, 'F', NULL),
  (5056, 1, 3, 'REC', '050056', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 350.00, 'F', NULL),
  (5057, 1, 2, 'DUP', '050057', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1125.00, 'F', NULL),
  (5058, 1, 2, 'DUP', '050058', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2345.67, 'F', NULL),
  (5059, 1, 1, 'DUP', '050059', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 712.80, 'F', NULL),
  (5060, 1, 2, 'TRI', '050060', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 456.78, 'F', NULL),
  (5046, 1, 2, 'TRI', '050046', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1280.90, 'F', NULL),
  (5047, 1, 2, 'TRI', '050047', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 2150.00, 'F', NULL),
  (5048, 1, 2, 'TRI', '050048', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 4300.00, 'F', NULL),
  (5049, 1, 2, 'TRI', '050049', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 1234.56, 'F', NULL),
  (5050, 1, 2, 'TRI', '050050', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 530.10, 'F', NULL),
  (5009, 1, 2, 'TRI', '050009', {DATE-20}, {DATE+2}, {DATE+2}, 'V', 0, 0, 0, 0, 0, 0, 0, 870.00, 'F', NULL);

-- HSBC (batch 5001): the items' bank is 399, so their due date reads DDMMYYYY.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao,
  codigo_indice, moeda, pagamento_fgts, id_parametro_pagamento_inss) VALUES
  (5001, 5001, '01', 1850.00, 1850.00, 20, 'CREDITO EM CONTA CORRENTE', '02', 'CC', 399, 399, 21, '3', '0047125', '82', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0, NULL),
  (5002, 5002, '03', 920.40, 920.40, 20, 'DOC', '02', 'CC', 399, 1, 3348, '0', '21093', '5', NULL, 'J', '48.302.175/0001-80', '700', 9, 'BRL', 0, NULL),
  (5003, 5003, '05', 310.00, 310.00, 20, 'CREDITO EM POUPANCA', '02', 'PP', 399, 104, 235, '6', '00021459', '0', NULL, 'F', '384.756.291-64', '000', 9, 'BRL', 0, NULL),
  (5004, 5004, '02', 455.10, 455.10, 20, 'ORDEM DE PAGAMENTO', '02', 'CC', 399, 399, 21, '3', NULL, NULL, NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0, NULL),
  (5005, 5005, '07', 120.00, 120.00, 20, 'ORDEM DE PAGAMENTO EM ESPECIE', '02', 'CC', 399, 399, NULL, NULL, NULL, NULL, NULL, 'F', '384.756.291-64', '000', 9, 'BRL', 0, NULL),
  (5006, 5006, '34', 3120.55, 3120.55, 20, 'GPS - CONTRIBUICAO PREVIDENCIARIA', '02', 'CC', 399, 399, NULL, NULL, NULL, NULL, NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0, 5001);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero,
  data_vencimento_boleto, codigo_compensacao, codigo_barra_boleto, moeda, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, pagamento_fgts) VALUES
  (5008, 5008, '31', 2345.67, 2345.67, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 399, 237, 6, 1706, '1250090000090311100456210', 9, 9, '00000903111', '2027-01-29', '000', '23796170600002345671250090000090311100456210', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0);
-- A title of HSBC itself: the supplier's agency and account at the bank too.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero,
  data_vencimento_boleto, codigo_compensacao, codigo_barra_boleto, moeda, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, pagamento_fgts) VALUES
  (5007, 5007, '30', 1850.00, 1850.00, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 399, 399, 21, '3', '0047125', '82', 9, 1706, '1234567890123456789012345', 9, 1, '12345678901', '2027-01-29', '000', '39999170600001850001234567890123456789012345', 'BRL', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0);

-- Banco Real (batch 5002).
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao,
  codigo_indice, moeda, pagamento_fgts) VALUES
  (5011, 5011, '01', 1500.00, 1500.00, 20, 'CREDITO EM CONTA CORRENTE', '02', 'CC', 356, 356, 1347, '1', '0774512', '3', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0),
  (5012, 5012, '03', 780.25, 780.25, 20, 'DOC', '02', 'CC', 356, 1, 3348, '0', '21093', '5', NULL, 'J', '48.302.175/0001-80', '700', 9, 'BRL', 0),
  (5013, 5013, '41', 2200.00, 2200.00, 20, 'TED - OUTRA TITULARIDADE', '02', 'CC', 356, 341, 912, '1', '34871', '1', NULL, 'F', '384.756.291-64', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero,
  data_vencimento_boleto, codigo_compensacao, codigo_barra_boleto, moeda, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, pagamento_fgts) VALUES
  (5014, 5014, '30', 960.40, 960.40, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 356, 356, 9, 1706, '0001234500000001234567890', 9, 1, '0000000123456', '2027-01-29', '000', '35699170600000960400001234500000001234567890', 'BRL', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0),
  (5015, 5015, '31', 640.00, 0, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 356, 237, NULL, NULL, '2856090000034101900988120', 9, 9, '00000341019', NULL, '000', NULL, 'BRL', 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'J', '48.302.175/0001-80', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0);
-- Bills with a bar code: a utility and an FGTS guide.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_barra_boleto, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, nosso_numero,
  data_vencimento_boleto, data_pagamento_boleto, pagamento_fgts, codigo_receita_tributo, tipo_contribuinte,
  id_contribuinte, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, codigo_indice, moeda) VALUES
  (5016, 5016, '11', 456.78, 456.78, 22, 'PAGAMENTO DE CONTAS DE CONCESSIONARIAS', '05', 356, '83680000004567801230741852963074185296307418', 'COMPANHIA DE SANEAMENTO', 'J', '06.531.879/0001-84', '7418529630', {DATE+2}, {DATE+2}, 0, NULL, NULL, NULL, NULL, NULL, NULL, 9, 'BRL'),
  (5017, 5017, '11', 1280.90, 1280.90, 22, 'FGTS - GUIA DE RECOLHIMENTO', '05', 356, '85650000012809001790000000123456789012345678', 'CAIXA ECONOMICA FEDERAL', 'J', '00.360.305/0001-04', NULL, {DATE+2}, {DATE+2}, 1, '0115', '01', '34.512.976/0001-65', '1234567890123456', '123456789', '07', 9, 'BRL');
-- Tributes without a bar code.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte,
  id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio,
  valor_receita_bruta_acumulada, valor_outras_entidades, inscricao_estadual, codigo_divida_ativa, numero_parcela_notificacao,
  renavam, placa, novo_renavam, unidade_federativa, codigo_municipio, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
  pagamento_fgts, codigo_indice, moeda) VALUES
  (5018, 5018, '16', 2150.00, 2150.00, 22, 'DARF NORMAL', '16', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2089', '00000000000000000', '20261130', 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5019, 5019, '17', 4300.00, 4300.00, 22, 'GPS - GUIA DA PREVIDENCIA SOCIAL', '17', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2100', NULL, '112026', 0, 310.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5020, 5020, '18', 1234.56, 1234.56, 22, 'DARF SIMPLES', '18', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '6106', NULL, '20261130', 100000.00, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5021, 5021, '22', 870.00, 870.00, 22, 'GARE - ICMS', '22', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '046-2', NULL, '112026', 0, 0, '110.042.490.114', '0', '1', NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5022, 5022, '25', 1650.30, 1650.30, 22, 'IPVA', '25', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1001', NULL, '2026', 0, 0, NULL, NULL, '3', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5023, 5023, '26', 145.20, 145.20, 22, 'LICENCIAMENTO', '26', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1002', NULL, '2026', 0, 0, NULL, NULL, '1', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5024, 5024, '27', 98.40, 98.40, 22, 'DPVAT', '27', 356, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1003', NULL, '2026', 0, 0, NULL, NULL, '1', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL');

-- Santander (batch 5003).
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao,
  codigo_indice, moeda, pagamento_fgts, nosso_numero) VALUES
  (5031, 5031, '01', 2750.00, 2750.00, 20, 'CREDITO EM CONTA CORRENTE', '02', 'CC', 33, 33, 3311, '1', '01029834', '7', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0, NULL),
  (5032, 5032, '03', 530.00, 530.00, 20, 'DOC', '02', 'CC', 33, 1, 3348, '0', '21093', '5', NULL, 'J', '48.302.175/0001-80', '700', 9, 'BRL', 0, NULL),
  (5044, 5044, '35', 3300.00, 3300.00, 20, 'OCT IDENTIFICADA', '02', 'CC', 33, 33, 3311, '1', '01029834', '7', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0, NULL);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero,
  data_vencimento_boleto, codigo_compensacao, codigo_barra_boleto, moeda, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador,
  tipo_pessoa_sacador, cnpj_cpf_sacador, pagamento_fgts) VALUES
  (5034, 5034, '30', 2110.30, 2110.30, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 33, 33, 3, 1706, '9000123400000004561230101', 9, 101, '0000000456123', '2027-01-29', '000', '03393170600002110309000123400000004561230101', 'BRL', 'QUIMICA INDUSTRIAL PARANA LTDA', 'J', '80.625.193/0001-05', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0),
  (5035, 5035, '31', 2345.67, 2345.67, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 33, 237, 6, 1706, '1250090000090311100456210', 9, 9, '00000903111', '2027-01-29', '000', '23796170600002345671250090000090311100456210', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_barra_boleto, razao_social_favorecido, nome_contribuinte, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
  data_vencimento_boleto, data_pagamento_boleto, pagamento_fgts, codigo_indice, moeda) VALUES
  (5036, 5036, '11', 456.78, 456.78, 22, 'PAGAMENTO DE CONTAS DE CONCESSIONARIAS', '05', 33, '83680000004567801230741852963074185296307418', 'COMPANHIA DE SANEAMENTO', 'Companhia de Saneamento', 'J', '06.531.879/0001-84', {DATE+2}, {DATE+2}, 0, 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte,
  id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio,
  valor_receita_bruta_acumulada, valor_outras_entidades, inscricao_estadual, codigo_divida_ativa, numero_parcela_notificacao,
  renavam, placa, novo_renavam, unidade_federativa, codigo_municipio, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
  pagamento_fgts, codigo_indice, moeda) VALUES
  (5037, 5037, '16', 2150.00, 2150.00, 22, 'DARF NORMAL', '16', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2089', '00000000000000000', '20261130', 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5038, 5038, '17', 4300.00, 4300.00, 22, 'GPS - GUIA DA PREVIDENCIA SOCIAL', '17', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2100', NULL, '112026', 0, 310.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5039, 5039, '18', 1000.00, 1000.00, 22, 'DARF SIMPLES', '18', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '6106', NULL, '20261130', 200000.00, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5040, 5040, '22', 870.00, 870.00, 22, 'GARE - ICMS', '22', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '046-2', NULL, '112026', 0, 0, '110.042.490.114', '0', '1', NULL, NULL, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5041, 5041, '25', 1650.30, 1650.30, 22, 'IPVA', '25', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1001', NULL, '2026', 0, 0, NULL, NULL, '3', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5042, 5042, '26', 145.20, 145.20, 22, 'LICENCIAMENTO', '26', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1002', NULL, '2026', 0, 0, NULL, NULL, '1', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5043, 5043, '27', 98.40, 98.40, 22, 'DPVAT', '27', 33, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '1003', NULL, '2026', 0, 0, NULL, NULL, '1', '123456789', 'FRT4B21', '00123456789', 'SP', '50308', '00.394.460/0058-87', 'J', 0, 9, 'BRL');

-- Bradesco CNAB 240 (batch 5004).
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao,
  codigo_indice, moeda, pagamento_fgts) VALUES
  (5051, 5051, '01', 1430.00, 1430.00, 20, 'CREDITO EM CONTA CORRENTE', '02', 'CC', 237, 237, 2856, '8', '0098812', '3', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0),
  (5052, 5052, '02', 610.00, 610.00, 20, 'CHEQUE OP', '02', 'CC', 237, 237, 512, '6', NULL, NULL, NULL, 'J', '48.302.175/0001-80', '000', 9, 'BRL', 0),
  (5053, 5053, '03', 2480.00, 2480.00, 1, 'DOC', '02', 'CC', 237, 1, 3348, '0', '21093', '5', NULL, 'J', '91.736.284/0001-34', '700', 9, 'BRL', 0),
  (5054, 5054, '41', 7300.00, 7300.00, 10, 'TED - OUTRA TITULARIDADE', '02', 'PP', 237, 341, 912, '1', '34871', '1', NULL, 'J', '48.302.175/0001-80', '018', 9, 'BRL', 0),
  (5055, 5055, '43', 12500.00, 12500.00, 10, 'TED - MESMA TITULARIDADE', '02', 'CC', 237, 33, 3311, '1', '01029834', '7', NULL, 'J', '91.736.284/0001-34', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade,
  codigo_banco_fornecedor, tipo_chave, chave_pix, pix_qrcode, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
  razao_social_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, codigo_indice, moeda,
  pagamento_fgts) VALUES
  (5056, 5056, '45', 350.00, 350.00, 20, 'PIX TRANSFERENCIA', '02', 'CC', 237, 341, '03', '38475629164', NULL, '384.756.291-64', 'F', 'JOAO CARLOS PEREIRA', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 9, 'BRL', 0),
  (5057, 5057, '47', 1125.00, 1125.00, 20, 'PIX QR CODE', '02', 'CC', 237, 1, '02', 'cobranca@rodosul.com.br', 'qr.pix.example/v2/7f3a9c21e8', '91.736.284/0001-34', 'J', 'TRANSPORTADORA RODOSUL LTDA', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero,
  data_vencimento_boleto, codigo_compensacao, codigo_barra_boleto, moeda, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador,
  tipo_pessoa_sacador, cnpj_cpf_sacador, pagamento_fgts) VALUES
  (5058, 5058, '31', 2345.67, 2345.67, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 237, 237, 1250, '5', '0045621', '7', 6, 1706, '1250090000090311100456210', 9, 9, '00000903111', '2027-01-29', '000', '23796170600002345671250090000090311100456210', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0),
  (5059, 5059, '30', 712.80, 0, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 237, 237, NULL, NULL, NULL, NULL, NULL, NULL, '2856090000034101900988120', 9, 9, '00000341019', NULL, '000', NULL, 'BRL', 'GRAFICA E EDITORA ALIANCA LTDA', 'J', '19.856.374/0001-31', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade,
  codigo_barra_boleto, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, nosso_numero,
  data_vencimento_boleto, data_pagamento_boleto, pagamento_fgts, codigo_receita_tributo, tipo_contribuinte,
  id_contribuinte, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, codigo_indice, moeda) VALUES
  (5060, 5060, '11', 456.78, 456.78, 22, 'PAGAMENTO DE CONTAS DE CONCESSIONARIAS', '05', 237, '83680000004567801230741852963074185296307418', 'COMPANHIA DE SANEAMENTO', 'J', '06.531.879/0001-84', '7418529630', {DATE+2}, {DATE+2}, 0, NULL, NULL, NULL, NULL, NULL, NULL, 9, 'BRL'),
  (5046, 5046, '11', 1280.90, 1280.90, 22, 'FGTS - GUIA DE RECOLHIMENTO', '05', 237, '85650000012809001790000000123456789012345678', 'CAIXA ECONOMICA FEDERAL', 'J', '00.360.305/0001-04', NULL, {DATE+2}, {DATE+2}, 1, '0115', '01', '34.512.976/0001-65', '1234567890123456', '123456789', '07', 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte,
  id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio,
  valor_receita_bruta_acumulada, valor_outras_entidades, inscricao_estadual, codigo_divida_ativa, numero_parcela_notificacao,
  cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts, codigo_indice, moeda) VALUES
  (5047, 5047, '16', 2150.00, 2150.00, 22, 'DARF NORMAL', '16', 237, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2089', '00000000000000000', '20261130', 0, 0, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5048, 5048, '17', 4300.00, 4300.00, 22, 'GPS - GUIA DA PREVIDENCIA SOCIAL', '17', 237, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2100', NULL, '112026', 0, 310.00, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5049, 5049, '18', 1234.56, 1234.56, 22, 'DARF SIMPLES', '18', 237, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '6106', NULL, '20261130', 100000.00, 0, NULL, NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5050, 5050, '21', 530.10, 530.10, 22, 'DARJ', '21', 237, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '0310', NULL, '112026', 0, 0, '78123456', NULL, NULL, '00.394.460/0058-87', 'J', 0, 9, 'BRL'),
  (5009, 5009, '22', 870.00, 870.00, 22, 'GARE - ICMS', '22', 237, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '046-2', NULL, '112026', 0, 0, '110.042.490.114', '0', '1', '00.394.460/0058-87', 'J', 0, 9, 'BRL');

-- The batches, approved, paid in two days. Bradesco's is a PIX remittance.
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario,
  data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix) VALUES
  (5001, 1, 7, {NOW}, 'TESOURARIA', {DATE+2}, 'A', 'E', 5001, NULL, 0),
  (5002, 1, 6, {NOW}, 'TESOURARIA', {DATE+2}, 'A', 'E', 5002, NULL, 0),
  (5003, 1, 2, {NOW}, 'TESOURARIA', {DATE+2}, 'A', 'E', 5003, NULL, 0),
  (5004, 1, 4, {NOW}, 'TESOURARIA', {DATE+2}, 'A', 'E', 5004, NULL, 1);

INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade) VALUES
  (5001, 5001, 5001, 5001), (5002, 5001, 5002, 5002), (5003, 5001, 5003, 5003), (5004, 5001, 5004, 5004),
  (5005, 5001, 5005, 5005), (5006, 5001, 5006, 5006), (5007, 5001, 5007, 5007), (5008, 5001, 5008, 5008),
  (5011, 5002, 5011, 5011), (5012, 5002, 5012, 5012), (5013, 5002, 5013, 5013), (5014, 5002, 5014, 5014),
  (5015, 5002, 5015, 5015), (5016, 5002, 5016, 5016), (5017, 5002, 5017, 5017), (5018, 5002, 5018, 5018),
  (5019, 5002, 5019, 5019), (5020, 5002, 5020, 5020), (5021, 5002, 5021, 5021), (5022, 5002, 5022, 5022),
  (5023, 5002, 5023, 5023), (5024, 5002, 5024, 5024),
  (5031, 5003, 5031, 5031), (5032, 5003, 5032, 5032), (5044, 5003, 5044, 5044), (5034, 5003, 5034, 5034),
  (5035, 5003, 5035, 5035), (5036, 5003, 5036, 5036), (5037, 5003, 5037, 5037), (5038, 5003, 5038, 5038),
  (5039, 5003, 5039, 5039), (5040, 5003, 5040, 5040), (5041, 5003, 5041, 5041), (5042, 5003, 5042, 5042),
  (5043, 5003, 5043, 5043),
  (5051, 5004, 5051, 5051), (5052, 5004, 5052, 5052), (5053, 5004, 5053, 5053), (5054, 5004, 5054, 5054),
  (5055, 5004, 5055, 5055), (5056, 5004, 5056, 5056), (5057, 5004, 5057, 5057), (5058, 5004, 5058, 5058),
  (5059, 5004, 5059, 5059), (5060, 5004, 5060, 5060), (5046, 5004, 5046, 5046), (5047, 5004, 5047, 5047),
  (5048, 5004, 5048, 5048), (5049, 5004, 5049, 5049), (5050, 5004, 5050, 5050), (5009, 5004, 5009, 5009);

-- Transfers to the company's own accounts: HSBC's of purpose 50, the
-- convention its return reader relies on.
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino,
  documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta) VALUES
  (5101, 5001, 1, 'TRF-5101', 'APORTE', 8000.00, '01', 'TRANSFERENCIA', '50', 'CC'),
  (5102, 5002, 1, 'TRF-5102', 'APORTE', 6500.00, '41', 'TED', '20', 'CC'),
  (5103, 5003, 1, 'TRF-5103', 'APORTE', 4200.00, '01', 'CREDITO EM CONTA', '20', 'CC'),
  (5104, 5004, 1, 'TRF-5104', 'APORTE', 9100.00, '41', 'TED', '10', 'CC');
