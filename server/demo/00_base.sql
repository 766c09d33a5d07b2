-- Base of the demo database: companies, the configuration row, banks with
-- their writer and reader export names, agencies and accounts with their
-- remittance settings, suppliers, the users' rights, and approved payment
-- batches for every bank layout with items of several modalities. Every CNPJ
-- and CPF has correct check digits; the bank-slip bar codes and typeable lines
-- carry correct check digits and due-date factors.
--
-- Keys: companies 1-3, suppliers 1-12, clients 1-4, agencies 1-20, accounts
-- 1-20, payable titles 1-199 (modality rows 1001-1199 of the same number + 1000),
-- batches 1-30, title items 101-299, transfer items 901-950. Area files use
-- their own ranges (1000 up, or as their heads say).
--
-- Dates: {DATE+n} is today plus n days; the bank slips' due dates are fixed,
-- since their bar codes carry them.

-- Companies (ZELVO_FIS)
INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep)
  VALUES (1, 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '110.042.490.114', 'AV. ENGENHEIRO LUIS CARLOS BERRINI', '1140', 'CIDADE MONCOES', 'SAO PAULO', 'SP', '04571-000');
INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep)
  VALUES (2, 'MEROVIL COMERCIO DE MAQUINAS LTDA', 'J', '08.273.645/0001-00', '90.512.337-41', 'RUA XV DE NOVEMBRO', '2300', 'ALTO DA XV', 'CURITIBA', 'PR', '80045-000');
INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep)
  VALUES (3, 'COOPERATIVA AGROINDUSTRIAL TORQUELIA', 'J', '77.561.023/0001-08', '60.128.449-05', 'AV. TIRADENTES', '6275', 'JARDIM ROSICLER', 'LONDRINA', 'PR', '86072-000');

-- The one configuration row: CPF/CNPJ check on.
INSERT INTO zelvo.config_zelvo (id, validar_cnpj_cpf, codigo_cooperativa, obrigatorio_banco_pagar, impressao_vencimento_fat)
  VALUES (1, 1, 0, 1, 'O');

-- Accounting accounts (receipt joins), per-company finance switches
INSERT INTO zelvo_fis.conta_contabil (codigo_conta_contabil, descricao)
  VALUES (1101, 'JUROS PAGOS');
INSERT INTO zelvo_fis.conta_contabil (codigo_conta_contabil, descricao)
  VALUES (1102, 'MULTAS PAGAS');
INSERT INTO zelvo_fis.conta_contabil (codigo_conta_contabil, descricao)
  VALUES (2101, 'DESCONTOS OBTIDOS');
INSERT INTO zelvo_fis.conta_contabil (codigo_conta_contabil, descricao)
  VALUES (2102, 'ABATIMENTOS OBTIDOS');
INSERT INTO zelvo_fin.parametros (codigo_empresa, imprimir_valor_extenso)
  VALUES (1, 1);
INSERT INTO zelvo_fin.parametros (codigo_empresa, imprimir_valor_extenso)
  VALUES (2, 0);
INSERT INTO zelvo_fin.parametros (codigo_empresa, imprimir_valor_extenso)
  VALUES (3, 1);

-- Banks. REMESSA_/RETORNO_PAGAMENTO_ELETRONICO name the export of the bank's
-- writer and reader; Caixa has neither (its payments are cheques), Citibank no
-- reader. Bradesco is served by its 500-character writer, version 2 (the
-- version 1 and CNAB 240 writers are the same bank's alternatives: an area file
-- may switch the row). The cheque face layout is filled for the banks whose
-- cheques the company prints.
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb, quantidade_linhas, largura, quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
  VALUES (1, 'BANCO DO BRASIL S.A.', 'ex_gera_pagamento_eletronico_brasil', 'ex_processar_retorno_brasil', 'CNAB 240', '084', '01600', '084', '043', '00000000', 24, 80, 1, 0, 2, 58, 5, 14, 7, 2, 9, 6, 11, 34, 11, 66);
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (33, 'BANCO SANTANDER (BRASIL) S.A.', 'ex_gera_pagamento_eletronico_santander', 'ex_processar_retorno_santander', 'CNAB 240', '060', '01600', '060', '031', '90400888');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb, quantidade_linhas, largura, quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
  VALUES (104, 'CAIXA ECONOMICA FEDERAL', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00360305', 24, 80, 1, 0, 2, 58, 5, 14, 7, 2, 9, 6, 11, 34, 11, 66);
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb, quantidade_linhas, largura, quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
  VALUES (237, 'BANCO BRADESCO S.A.', 'ex_gera_pagamento_eletronico_bradesco_v2', 'ex_processar_retorno_bradesco', 'CNAB 500', '001', '01600', '001', NULL, '60746948', 24, 80, 1, 1, 2, 58, 5, 14, 7, 2, 9, 6, 11, 34, 11, 66);
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb, quantidade_linhas, largura, quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
  VALUES (341, 'ITAU UNIBANCO S.A.', 'ex_gera_pagamento_eletronico_itau', 'ex_processar_retorno_itau', 'CNAB 240', '081', '01600', '081', '040', '60701190', 24, 80, 1, 0, 2, 58, 5, 14, 7, 2, 9, 6, 11, 34, 11, 66);
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (356, 'BANCO REAL S.A.', 'ex_gera_pagamento_eletronico_real', 'ex_processar_retorno_real', 'CNAB 240', '050', '01600', '050', '030', '33066408');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (399, 'HSBC BANK BRASIL S.A.', 'ex_gera_pagamento_eletronico_hsbc', 'ex_processar_retorno_hsbc', 'CNAB 240', '020', '01600', '020', '020', '01701201');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (409, 'UNIBANCO - UNIAO DE BANCOS BRASILEIROS', 'ex_gera_pagamento_eletronico_unibanco', 'ex_processar_retorno_unibanco', 'CNAB 320', '001', '01600', '001', NULL, '33700394');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (422, 'BANCO SAFRA S.A.', 'ex_gera_pagamento_eletronico_safra', 'ex_processar_retorno_safra', 'CNAB 400', '001', '01600', '001', NULL, '58160789');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (745, 'BANCO CITIBANK S.A.', 'ex_gera_pagamento_eletronico_citibank', NULL, 'CNAB 600', '001', '01600', '001', NULL, '33479023');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (748, 'BANCO COOPERATIVO SICREDI S.A.', 'ex_gera_pagamento_eletronico_cnab240', 'ex_processar_retorno_cnab240', 'CNAB 240', '081', '01600', '081', '042', '01181521');
INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, versao_leiaute_arquivo, versao_leiaute_lote_pagfor, codigo_ispb)
  VALUES (756, 'BANCO COOPERATIVO DO BRASIL - SICOOB', 'ex_gera_pagamento_eletronico_cnab240', 'ex_processar_retorno_cnab240', 'CNAB 240', '089', '01600', '089', '045', '02038232');

-- Agencies (unique per bank and code)
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (1, 1, '3064', '3', 'SAO PAULO - BERRINI', 'AV. ENG. LUIS CARLOS BERRINI, 1500');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (2, 33, '2271', '3', 'SAO PAULO - VILA OLIMPIA', 'RUA DO ROCIO, 350');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (3, 104, '0235', '6', 'SAO PAULO - SE', 'PRACA DA SE, 111');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (4, 237, '0512', '6', 'SAO PAULO - PAULISTA', 'AV. PAULISTA, 1450');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (5, 341, '0450', NULL, 'SAO PAULO - FARIA LIMA', 'AV. BRIG. FARIA LIMA, 3500');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (6, 356, '1347', '1', 'SAO PAULO - PINHEIROS', 'RUA DOS PINHEIROS, 870');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (7, 399, '0021', '3', 'SAO PAULO - CENTRO', 'RUA BOA VISTA, 280');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (8, 409, '0197', '0', 'SAO PAULO - JARDINS', 'ALAMEDA SANTOS, 1940');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (9, 422, '0020', '5', 'SAO PAULO - PAULISTA', 'AV. PAULISTA, 2100');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (10, 745, '0001', NULL, 'SAO PAULO - CENTRAL', 'AV. PAULISTA, 1111');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (11, 748, '0716', '1', 'LONDRINA - CENTRO', 'AV. HIGIENOPOLIS, 210');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (12, 756, '3008', '2', 'SAO PAULO - SICOOB PAULISTA', 'RUA BELA CINTRA, 986');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (13, 341, '3755', NULL, 'CURITIBA - BATEL', 'AV. DO BATEL, 1750');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (14, 1, '1622', '5', 'CURITIBA - CENTRO', 'RUA XV DE NOVEMBRO, 322');
INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome, endereco)
  VALUES (15, 237, '2340', 'P', 'LONDRINA - CENTRO', 'AV. PARANA, 410');

-- Bank accounts (digits only); CNPJ_EMPRESA the holder's CNPJ
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (1, 1, 1, '41533', '2', 'BB - MOVIMENTO', '000412345', NULL, '34.512.976/0001-65', '001234567');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (2, 1, 2, '13004587', '0', 'SANTANDER - PAGAMENTOS', '227100013004587', NULL, '34.512.976/0001-65', '0022710013004587');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (3, 1, 3, '30001825', '8', 'CAIXA - CHEQUES', NULL, NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (4, 1, 4, '0087236', '9', 'BRADESCO - PAGFOR', '0004521', '0087236', '34.512.976/0001-65', '000452');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (5, 1, 5, '72614', '6', 'ITAU - FORNECEDORES', NULL, NULL, '34.512.976/0001-65', '004507261');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (6, 1, 6, '5512309', '0', 'REAL - PAGAMENTOS', '5512309', NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (7, 1, 7, '0126584', '9', 'HSBC - PAGAMENTOS', '00126584', NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (8, 1, 8, '1023457', '8', 'UNIBANCO - PAGAMENTOS', '01971023457', NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (9, 1, 9, '0048712', '0', 'SAFRA - PAGAMENTOS', '48712', NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (10, 1, 10, '32456789', '8', 'CITIBANK - PAGAMENTOS', 'CITI0032456789', NULL, '34.512.976/0001-65', NULL);
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (11, 1, 11, '45871', '6', 'SICREDI - PAGAMENTOS', '07164587', NULL, '34.512.976/0001-65', '07164587');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (12, 1, 12, '102938', '0', 'SICOOB - PAGAMENTOS', '3008102938', NULL, '34.512.976/0001-65', '3008102938');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (13, 2, 13, '18452', '4', 'ITAU - MEROVIL', NULL, NULL, '08.273.645/0001-00', '037518452');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (14, 2, 14, '77015', '9', 'BB - MEROVIL', '000777015', NULL, '08.273.645/0001-00', '002345678');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (15, 3, 15, '0123789', '6', 'BRADESCO - TORQUELIA', '0003812', '0123789', '77.561.023/0001-08', '000381');
INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, digito, nome, identificacao_empresa, conta_complementar, cnpj_empresa, codigo_convenio_pagfor)
  VALUES (16, 3, 11, '51234', '6', 'SICREDI - TORQUELIA', '07165123', NULL, '77.561.023/0001-08', '07165123');

-- The banks' default accounts (cheque dialog)
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 1 WHERE codigo_banco = 1;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 2 WHERE codigo_banco = 33;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 3 WHERE codigo_banco = 104;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 4 WHERE codigo_banco = 237;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 5 WHERE codigo_banco = 341;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 6 WHERE codigo_banco = 356;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 7 WHERE codigo_banco = 399;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 8 WHERE codigo_banco = 409;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 9 WHERE codigo_banco = 422;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 10 WHERE codigo_banco = 745;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 11 WHERE codigo_banco = 748;
UPDATE zelvo_fin.banco SET sequencial_conta_corrente = 12 WHERE codigo_banco = 756;

-- Lookups of the remittance settings
INSERT INTO zelvo_fin.historico_bancario (codigo_historico_bancario, descricao)
  VALUES (1, 'PAGAMENTO ELETRONICO A FORNECEDORES');
INSERT INTO zelvo_fin.historico_bancario (codigo_historico_bancario, descricao)
  VALUES (2, 'PAGAMENTO ELETRONICO DE TRIBUTOS');
INSERT INTO zelvo_fin.historico_bancario (codigo_historico_bancario, descricao)
  VALUES (3, 'TRANSFERENCIA ENTRE CONTAS');
INSERT INTO zelvo_fin.tipo_baixa (codigo_tipo_baixa, descricao)
  VALUES (1, 'BAIXA POR PAGAMENTO ELETRONICO');
INSERT INTO zelvo_fin.tipo_baixa (codigo_tipo_baixa, descricao)
  VALUES (2, 'BAIXA POR CHEQUE');
INSERT INTO zelvo_fin.tipo_baixa (codigo_tipo_baixa, descricao)
  VALUES (3, 'BAIXA POR TRANSFERENCIA');
INSERT INTO zelvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
  VALUES ('PAG', 'PAGAMENTO ELETRONICO', 'D');
INSERT INTO zelvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
  VALUES ('CHE', 'CHEQUE EMITIDO', 'D');
INSERT INTO zelvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
  VALUES ('TRF', 'TRANSFERENCIA ENVIADA', 'D');
INSERT INTO zelvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
  VALUES ('DEP', 'DEPOSITO', 'C');

-- Remittance settings of the paying accounts: the folders are under the demo
-- folder, one per bank (and per company), ending in "/".
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (1, 1, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/1/', {DEMO_DIR} || '/retorno/1/', 100, 3);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (2, 33, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/33/', {DEMO_DIR} || '/retorno/33/', 200, NULL);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (4, 237, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/237/', {DEMO_DIR} || '/retorno/237/', 400, 12);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (5, 341, 1, 1, 'PAG', 2, {DEMO_DIR} || '/remessa/341/', {DEMO_DIR} || '/retorno/341/', 500, 15);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (6, 356, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/356/', {DEMO_DIR} || '/retorno/356/', 600, 18);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (7, 399, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/399/', {DEMO_DIR} || '/retorno/399/', 700, 21);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (8, 409, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/409/', {DEMO_DIR} || '/retorno/409/', 800, 24);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (9, 422, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/422/', {DEMO_DIR} || '/retorno/422/', 900, NULL);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (10, 745, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/745/', {DEMO_DIR} || '/retorno/745/', 1000, 30);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (11, 748, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/748/', {DEMO_DIR} || '/retorno/748/', 1100, 33);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (12, 756, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/756/', {DEMO_DIR} || '/retorno/756/', 1200, 36);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (13, 341, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/341-empresa2/', {DEMO_DIR} || '/retorno/341-empresa2/', 1300, 39);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (14, 1, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/1-empresa2/', {DEMO_DIR} || '/retorno/1-empresa2/', 1400, 42);
INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, quantidade_aprovacao, diretorio_arquivo_remessa, diretorio_arquivo_retorno, numero_pagamento, sequencial_paga_eletronico)
  VALUES (15, 237, 1, 1, 'PAG', 1, {DEMO_DIR} || '/remessa/237-empresa3/', {DEMO_DIR} || '/retorno/237-empresa3/', 1500, 45);

-- The right to send: the connecting database user may send and cancel;
-- CONSULTA may look only.
INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES ({DB_USER}, 1);
INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES ('CONSULTA', 0);

-- Suppliers (ZELVO_MAT): companies and persons, every CPF/CNPJ valid
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (1, 'J', 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'RUA DOS ANDRADAS', '1200', 'SANTA EFIGENIA', 'SAO PAULO', 'SP', '01208-000', '48.302.175/0001-80', 'financeiro@embalagenspaulista.com.br', '(11) 3221-4500', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (2, 'J', 'TRANSPORTADORA RODOSUL LTDA', 'AV. DOS ESTADOS', '8800', 'ANCHIETA', 'PORTO ALEGRE', 'RS', '90200-001', '91.736.284/0001-34', 'cobranca@rodosul.com.br', '(51) 3371-2200', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (3, 'F', 'JOAO CARLOS PEREIRA', 'RUA BARAO DE JAGUARA', '455', 'CENTRO', 'CAMPINAS', 'SP', '13015-001', '384.756.291-64', 'jcpereira@email.com.br', '(19) 99812-3344', 2120);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (4, 'J', 'COMPANHIA DE ENERGIA DO VALE S.A.', 'RUA GENERAL OSORIO', '77', 'CENTRO', 'TAUBATE', 'SP', '12020-010', '06.531.879/0001-84', 'grandesclientes@energiavale.com.br', '(12) 3625-9000', 2130);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (5, 'J', 'METALURGICA SAO JORGE S.A.', 'RUA DONA FRANCISCA', '4500', 'SANTO ANTONIO', 'JOINVILLE', 'SC', '89218-001', '53.918.247/0001-58', 'contas.receber@msjorge.ind.br', '(47) 3431-8800', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (6, 'F', 'MARIA APARECIDA DOS SANTOS', 'RUA DOS GUAJAJARAS', '910', 'CENTRO', 'BELO HORIZONTE', 'MG', '30180-101', '715.249.368-55', 'maria.santos@email.com.br', '(31) 98877-6655', 2120);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (7, 'J', 'AGROPECUARIA CAMPOS GERAIS LTDA', 'RODOVIA PR-151', 'KM 312', 'ZONA RURAL', 'PONTA GROSSA', 'PR', '84043-000', '27.491.836/0001-92', 'adm@camposgerais.agr.br', '(42) 3228-1010', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (8, 'J', 'INFORMATICA E SISTEMAS NORTE LTDA', 'AV. ENG. DOMINGOS FERREIRA', '2589', 'BOA VIAGEM', 'RECIFE', 'PE', '51020-031', '63.087.412/0001-20', 'faturamento@isnorte.com.br', '(81) 3465-7070', 2140);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (9, 'J', 'GRAFICA E EDITORA ALIANCA LTDA', 'RUA DO LAVRADIO', '180', 'CENTRO', 'RIO DE JANEIRO', 'RJ', '20230-070', '19.856.374/0001-31', 'financeiro@graficaalianca.com.br', '(21) 2252-3131', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (10, 'F', 'ANTONIO FERREIRA LIMA', 'RUA CHILE', '22', 'CENTRO', 'SALVADOR', 'BA', '40020-000', '902.637.154-34', 'antonio.lima@email.com.br', '(71) 99123-4567', 2120);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (11, 'J', 'QUIMICA INDUSTRIAL PARANA LTDA', 'RUA JOAO BETTEGA', '3100', 'PORTAO', 'CURITIBA', 'PR', '81070-001', '80.625.193/0001-05', 'cobranca@quimicaparana.com.br', '(41) 3346-2020', 2110);
INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc, e_mail, fone, codigo_conta_contabil)
  VALUES (12, 'J', 'SECRETARIA DA RECEITA FEDERAL DO BRASIL', 'SETOR DE AUTARQUIAS SUL, QUADRA 3', 'BLOCO O', 'ASA SUL', 'BRASILIA', 'DF', '70079-900', '00.394.460/0058-87', NULL, NULL, 2150);

-- Kinds of payable titles
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('DUP', 'DUPLICATA');
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('NF', 'NOTA FISCAL');
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('BOL', 'BOLETO BANCARIO');
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('TRI', 'TRIBUTO');
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('REC', 'RECIBO');
INSERT INTO zelvo_fin.especie_titulo (codigo_especie, descricao)
  VALUES ('SRV', 'NOTA FISCAL DE SERVICO');

-- Clients (the receivable side; payable titles may name one too)
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
  VALUES (1, 'SUPERMERCADOS BOA COMPRA LTDA', 'J', '56.281.734/0001-40', NULL, 'AV. CELSO GARCIA', '3200', 'TATUAPE', 'SAO PAULO', 'SP', '03064-000', 1301);
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
  VALUES (2, 'PADARIA E CONFEITARIA TRIGO DE OURO LTDA', 'J', '29.401.765/0001-15', NULL, 'RUA AUGUSTA', '2410', 'JARDINS', 'SAO PAULO', 'SP', '01412-100', 1302);
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
  VALUES (3, 'CARLOS EDUARDO MOREIRA', 'F', '528.391.047-41', 'ISENTO', 'RUA MARECHAL DEODORO', '640', 'CENTRO', 'CURITIBA', 'PR', '80010-010', 1303);
INSERT INTO zelvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
  VALUES (4, 'RESTAURANTE SABOR DA TERRA LTDA', 'J', '73.195.628/0001-63', NULL, 'AV. HIGIENOPOLIS', '1505', 'CENTRO', 'LONDRINA', 'PR', '86015-010', 1304);

-- Payable titles
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (1, 1, 2, 'DUP', '000231/01', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 4850.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (2, 1, 8, 'DUP', '007781-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 12340.5, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (3, 1, 1, 'DUP', '045120-2', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2210.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (4, 1, 3, 'DUP', '000012', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1500.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (5, 1, 5, 'BOL', '090213-1', '00000451209', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3278.9, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (6, 1, 9, 'BOL', '003320-3', '12345670000088123', {DATE-25}, '2027-01-29', '2027-01-29', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 845.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (7, 1, 4, 'TRI', 'FAT 2026/12', '-', {DATE-25}, {DATE+5}, {DATE+5}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1874.32, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (8, 1, 12, 'TRI', 'DARF 2089 11/2026', '-', {DATE-25}, {DATE+4}, {DATE+4}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 9860.44, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (9, 1, 12, 'TRI', 'GPS 2100 11/2026', '-', {DATE-25}, {DATE+4}, {DATE+4}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 15422.1, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (10, 1, 5, 'DUP', '088213-1', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 6120.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (11, 1, 7, 'DUP', '001290-1', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 23450.75, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (12, 1, 11, 'BOL', '055021-1', '0000000456123', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1980.3, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (13, 1, 3, 'DUP', '000013', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2750.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (14, 1, 9, 'DUP', '003401-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 4380.2, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (15, 1, 2, 'DUP', '129811', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 7810.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (16, 1, 1, 'BOL', '045300-1', '45300001', {DATE-25}, '2027-01-29', '2027-01-29', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 5642.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (17, 1, 1, 'DUP', '045411-1', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 8230.4, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (18, 1, 10, 'DUP', '000099', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1340.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (19, 1, 11, 'DUP', '007012-2', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 19870.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (20, 1, 7, 'BOL', '001301-1', '13010001', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3150.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (21, 1, 2, 'BOL', '129902', '12345670000091234', {DATE-25}, '2027-02-10', '2027-02-10', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1265.5, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (22, 1, 6, 'DUP', '000101', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 980.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (23, 1, 3, 'DUP', '000102', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1720.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (24, 1, 8, 'DUP', '066120-1', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 4560.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (25, 1, 2, 'DUP', '130011', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3290.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (26, 1, 5, 'DUP', '088301-1', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 11200.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (27, 1, 9, 'BOL', '003410-1', '00000341019', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 712.8, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (28, 1, 8, 'DUP', '007830-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 5610.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (29, 1, 6, 'DUP', '000120', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 890.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (30, 1, 5, 'BOL', '090311-1', '00000903111', {DATE-25}, '2027-01-29', '2027-01-29', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2345.67, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (31, 1, 1, 'DUP', '045502-1', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 4410.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (32, 1, 11, 'DUP', '007101-1', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 7320.9, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (33, 1, 7, 'BOL', '001330-1', '13300001', {DATE-25}, '2027-02-10', '2027-02-10', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1830.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (34, 1, 9, 'DUP', '003501-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3120.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (35, 1, 5, 'DUP', '088450-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1890.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (36, 1, 1, 'BOL', '045610-1', '45610001', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2640.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (37, 1, 5, 'DUP', '088410-1', '-', {DATE-25}, {DATE+4}, {DATE+4}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 16400.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (38, 1, 2, 'BOL', '130120', '12345670000094512', {DATE-25}, '2027-01-29', '2027-01-29', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 980.45, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (39, 1, 7, 'DUP', '001401-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 8900.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40, 1, 11, 'DUP', '007190-1', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2780.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (41, 1, 11, 'DUP', '007201-1', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3600.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (42, 1, 6, 'DUP', '000130', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1275.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (43, 1, 9, 'BOL', '003590-1', '00000359011', {DATE-25}, '2027-01-15', '2027-01-15', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1422.35, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (44, 2, 10, 'DUP', '000200', '-', {DATE-25}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2240.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (45, 2, 5, 'BOL', '090412-1', '00000904121', {DATE-25}, '2027-01-29', '2027-01-29', NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 6715.2, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (46, 1, 11, 'DUP', '007150-1', '-', {DATE-25}, {DATE-20}, {DATE-20}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1190.0, 'F', NULL, {DATE-18});
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (47, 1, 2, 'DUP', '129500', '-', {DATE-25}, {DATE+1}, {DATE+1}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 560.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (48, 1, 2, 'DUP', '000198/01', '-', {DATE-25}, {DATE+2}, {DATE+2}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1200.0, 'F', NULL, NULL);

-- How each title is paid
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1001, 1, '01', 4850.0, 4850.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 1, 1, 3348, '0', '21093', '5', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1002, 2, '01', 12340.5, 12340.5, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 1, 1, 1899, '6', '60432', '1', 'INFORMATICA E SISTEMAS NORTE LTDA', 'J', '63.087.412/0001-20', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1003, 3, '03', 2210.0, 2210.0, 20, 'DOC/TED', '01', 'CC', 1, 341, 912, '1', '34871', '1', NULL, 'J', '48.302.175/0001-80', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1004, 4, '03', 1500.0, 1500.0, 20, 'DOC/TED', '01', '1', 1, 237, 1250, '5', '0045621', '7', NULL, 'F', '384.756.291-64', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1005, 5, '31', 3278.9, 3278.9, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 1, 237, 7, 1692, '1250090000045120900456210', 9, 9, '00000451209', '2027-01-15', NULL, '000', '23797169200003278901250090000045120900456210', '23791250049000004512109004562105716920000327890', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '53.918.247/0001-58', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1006, 6, '30', 845.0, 845.0, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 1, 1, 1, 1706, '0000001234567000008812317', 9, 17, '12345670000088123', '2027-01-29', NULL, '000', '00191170600000845000000001234567000008812317', '00190000090123456700400088123179117060000084500', 'BRL', 'GRAFICA E EDITORA ALIANCA LTDA', 'J', '19.856.374/0001-31', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '19.856.374/0001-31', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_barra_boleto, linha_digitavel_boleto, codigo_indice, moeda, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1007, 7, '11', 1874.32, 1874.32, 22, 'PAGAMENTO DE CONTAS DE CONCESSIONARIAS', '05', 1, '83650000018743201230741852963074185296307418', '836500000184743201230740185296307415852963074186', 9, 'BRL', '06.531.879/0001-84', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio, valor_receita_bruta_acumulada, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts, codigo_indice, moeda)
  VALUES (1008, 8, '16', 9860.44, 9860.44, 22, 'DARF NORMAL', '16', 1, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2089', '00000000000000000', '11/2026', 0, '00.394.460/0058-87', 'J', 0, 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, exercicio, valor_outras_entidades, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts, codigo_indice, moeda)
  VALUES (1009, 9, '17', 15422.1, 15422.1, 22, 'GPS - GUIA DA PREVIDENCIA SOCIAL', '17', 1, '01', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2100', '11/2026', 1210.4, '00.394.460/0058-87', 'J', 0, 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1010, 10, '01', 6120.0, 6120.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 33, 33, 3311, '1', '01029834', '7', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1011, 11, '03', 23450.75, 23450.75, 20, 'DOC/TED', '01', 'CC', 33, 748, 716, '1', '78123', '1', NULL, 'J', '27.491.836/0001-92', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1012, 12, '30', 1980.3, 1980.3, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 33, 33, 7, 1692, '9000123400000004561230101', 9, 101, '0000000456123', '2027-01-15', NULL, '000', '03397169200001980309000123400000004561230101', '03399000112340000000845612301015716920000198030', 'BRL', 'QUIMICA INDUSTRIAL PARANA LTDA', 'J', '80.625.193/0001-05', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '80.625.193/0001-05', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1013, 13, '01', 2750.0, 2750.0, 20, 'CREDITO EM CONTA CORRENTE', '01', '1', 237, 237, 1250, '5', '0045621', '7', NULL, 'F', '384.756.291-64', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1014, 14, '01', 4380.2, 4380.2, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 237, 237, 2856, '8', '0098812', 'P', 'GRAFICA E EDITORA ALIANCA LTDA', 'J', '19.856.374/0001-31', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1015, 15, '03', 7810.0, 7810.0, 20, 'DOC', '01', 'CC', 237, 1, 3348, '0', '21093', '5', NULL, 'J', '91.736.284/0001-34', '700', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1016, 16, '31', 5642.0, 5642.0, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 237, 341, 7, 1706, '1094530000100912348711000', 9, 109, '45300001', '2027-01-29', NULL, '000', '34197170600005642001094530000100912348711000', '34191094533000010091423487110001717060000564200', 'BRL', 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'J', '48.302.175/0001-80', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '48.302.175/0001-80', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1017, 17, '01', 8230.4, 8230.4, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 341, 341, 912, '1', '34871', '1', NULL, 'J', '48.302.175/0001-80', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1018, 18, '01', 1340.0, 1340.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 341, 341, 1572, '5', '90211', '0', 'ANTONIO FERREIRA LIMA', 'F', '902.637.154-34', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1019, 19, '41', 19870.0, 19870.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 341, 756, 4340, '0', '221904', '2', NULL, 'J', '80.625.193/0001-05', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1020, 20, '30', 3150.0, 3150.0, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 341, 341, 5, 1692, '1091301000190912348711000', 9, 109, '13010001', '2027-01-15', NULL, '000', '34195169200003150001091301000190912348711000', '34191091310100019091623487110001516920000315000', 'BRL', 'AGROPECUARIA CAMPOS GERAIS LTDA', 'J', '27.491.836/0001-92', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '27.491.836/0001-92', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1021, 21, '31', 1265.5, 1265.5, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 341, 1, 1, 1718, '0000001234567000009123417', 9, 17, '12345670000091234', '2027-02-10', NULL, '000', '00191171800001265500000001234567000009123417', '00190000090123456700400091234179117180000126550', 'BRL', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '91.736.284/0001-34', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, tipo_chave, chave_pix, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_indice, moeda, pagamento_fgts)
  VALUES (1022, 22, '45', 980.0, 980.0, 20, 'PIX TRANSFERENCIA', '01', 'CC', 341, 104, '02', 'maria.santos@email.com.br', '715.249.368-55', 'F', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, tipo_chave, chave_pix, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_indice, moeda, pagamento_fgts)
  VALUES (1023, 23, '45', 1720.0, 1720.0, 20, 'PIX TRANSFERENCIA', '01', 'CC', 341, 237, '03', '38475629164', '384.756.291-64', 'F', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, tipo_chave, chave_pix, pix_qrcode, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_indice, moeda, pagamento_fgts)
  VALUES (1024, 24, '47', 4560.0, 4560.0, 20, 'PIX QR CODE', '01', 'CC', 341, 1, '02', 'financeiro@isnorte.com.br', '00020126470014br.gov.bcb.pix0125financeiro@isnorte.com.br52040000530398654074560.005802BR5924INFORMATICA E SISTEMAS N6006RECIFE62110507NF661206304B9F1', '63.087.412/0001-20', 'J', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1025, 25, '03', 3290.0, 3290.0, 20, 'DOC', '01', 'CC', 356, 1, 3348, '0', '21093', '5', NULL, 'J', '91.736.284/0001-34', '700', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1026, 26, '41', 11200.0, 11200.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 356, 33, 3311, '1', '01029834', '7', NULL, 'J', '53.918.247/0001-58', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1027, 27, '31', 712.8, 712.8, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 356, 237, 1, 1692, '2856090000034101900988120', 9, 9, '00000341019', '2027-01-15', NULL, '000', '23791169200000712802856090000034101900988120', '23792856009000003410919009881202116920000071280', 'BRL', 'GRAFICA E EDITORA ALIANCA LTDA', 'J', '19.856.374/0001-31', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '19.856.374/0001-31', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1028, 28, '41', 5610.0, 5610.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 399, 1, 1899, '6', '60432', '1', 'INFORMATICA E SISTEMAS NORTE LTDA', 'J', '63.087.412/0001-20', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1029, 29, '41', 890.0, 890.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'PP', 399, 104, 899, '0', '00021459', '0', NULL, 'F', '715.249.368-55', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1030, 30, '31', 2345.67, 2345.67, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 399, 237, 6, 1706, '1250090000090311100456210', 9, 9, '00000903111', '2027-01-29', NULL, '000', '23796170600002345671250090000090311100456210', '23791250049000009031711004562101617060000234567', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '53.918.247/0001-58', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1031, 31, '01', 4410.0, 4410.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 409, 341, 912, '1', '34871', '1', NULL, 'J', '48.302.175/0001-80', '700', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1032, 32, '01', 7320.9, 7320.9, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 409, 756, 4340, '0', '221904', '2', 'QUIMICA INDUSTRIAL PARANA LTDA', 'J', '80.625.193/0001-05', '700', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1033, 33, '31', 1830.0, 1830.0, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 409, 341, 2, 1718, '1091330000180912348711000', 9, 109, '13300001', '2027-02-10', NULL, '000', '34192171800001830001091330000180912348711000', '34191091313000018091623487110001217180000183000', 'BRL', 'AGROPECUARIA CAMPOS GERAIS LTDA', 'J', '27.491.836/0001-92', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '27.491.836/0001-92', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts, indicativo_forma_pagamento)
  VALUES (1034, 34, 'TED', 3120.0, 3120.0, 20, 'TED', '01', 'CC', 422, 237, 2856, '8', '0098812', 'P', NULL, 'J', '19.856.374/0001-31', '018', 9, 'BRL', 0, '03');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts, indicativo_forma_pagamento)
  VALUES (1035, 35, 'DOC', 1890.0, 1890.0, 20, 'DOC', '01', 'CC', 422, 33, 3311, '1', '01029834', '7', NULL, 'J', '53.918.247/0001-58', '700', 9, 'BRL', 0, '02');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts, indicativo_forma_pagamento)
  VALUES (1036, 36, 'CAB', 2640.0, 2640.0, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 422, 341, 4, 1692, '1094561000150912348711000', 9, 109, '45610001', '2027-01-15', NULL, '000', '34194169200002640001094561000150912348711000', '34191094536100015091423487110001416920000264000', 'BRL', 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'J', '48.302.175/0001-80', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '48.302.175/0001-80', 'J', 0, '31');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts, codigo_filial)
  VALUES (1037, 37, '41', 16400.0, 16400.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 745, 33, 3311, '1', '01029834', '7', NULL, 'J', '53.918.247/0001-58', '018', 9, 'BRL', 0, '0001');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts, codigo_filial)
  VALUES (1038, 38, '31', 980.45, 980.45, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 745, 1, 1, 1706, '0000001234567000009451217', 9, 17, '12345670000094512', '2027-01-29', NULL, '000', '00191170600000980450000001234567000009451217', '00190000090123456700400094512175117060000098045', 'BRL', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '91.736.284/0001-34', 'J', 0, '0001');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1039, 39, '01', 8900.0, 8900.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 748, 748, 716, '1', '78123', '1', 'AGROPECUARIA CAMPOS GERAIS LTDA', 'J', '27.491.836/0001-92', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1040, 40, '41', 2780.0, 2780.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 748, 756, 4340, '0', '221904', '2', NULL, 'J', '80.625.193/0001-05', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1041, 41, '01', 3600.0, 3600.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 756, 756, 4340, '0', '221904', '2', NULL, 'J', '80.625.193/0001-05', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1042, 42, '41', 1275.0, 1275.0, 20, 'TED - OUTRA TITULARIDADE', '01', 'CC', 756, 104, 899, '0', '00021459', '0', 'MARIA APARECIDA DOS SANTOS', 'F', '715.249.368-55', '018', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1043, 43, '31', 1422.35, 1422.35, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 756, 237, 5, 1692, '2856090000035901100988120', 9, 9, '00000359011', '2027-01-15', NULL, '000', '23795169200001422352856090000035901100988120', '23792856009000003590811009881209516920000142235', 'BRL', 'GRAFICA E EDITORA ALIANCA LTDA', 'J', '19.856.374/0001-31', 'OLVENZA ALIMENTOS LTDA', 'J', '34.512.976/0001-65', '19.856.374/0001-31', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1044, 44, '01', 2240.0, 2240.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 341, 341, 1572, '5', '90211', '0', NULL, 'F', '902.637.154-34', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, codigo_barra_boleto, linha_digitavel_boleto, moeda, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1045, 45, '31', 6715.2, 6715.2, 98, 'LIQUIDACAO DE TITULOS DE OUTROS BANCOS', '03', 341, 237, 4, 1706, '1250090000090412100456210', 9, 9, '00000904121', '2027-01-29', NULL, '000', '23794170600006715201250090000090412100456210', '23791250049000009041621004562100417060000671520', 'BRL', 'METALURGICA SAO JORGE S.A.', 'J', '53.918.247/0001-58', 'MEROVIL COMERCIO DE MAQUINAS LTDA', 'J', '08.273.645/0001-00', '53.918.247/0001-58', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1046, 46, '01', 1190.0, 1190.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 756, 756, 4340, '0', '221904', '2', NULL, 'J', '80.625.193/0001-05', '000', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, codigo_banco_modalidade, cnpj_cpf_favorecido, tipo_pessoa_favorecido, pagamento_fgts)
  VALUES (1047, 47, NULL, 560.0, 560.0, 20, NULL, 756, '91.736.284/0001-34', 'J', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (1048, 48, '01', 1200.0, 1200.0, 20, 'CREDITO EM CONTA CORRENTE', '01', 'CC', 1, 1, 3348, '0', '21093', '5', NULL, 'J', '91.736.284/0001-34', '000', 9, 'BRL', 0);

-- Payment batches ('A' approved, 'E' sent)
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (1, 1, 1, {DATE-1 09:01}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 101, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (2, 1, 2, {DATE-1 09:02}, 'FINANCEIRO', {DATE+3}, 'A', 'E', 202, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (3, 1, 4, {DATE-1 09:03}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 403, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (4, 1, 5, {DATE-1 09:04}, 'FINANCEIRO', {DATE+1}, 'A', 'E', 504, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (5, 1, 5, {DATE-1 09:05}, 'FINANCEIRO', {DATE+1}, 'A', 'E', 505, NULL, 1);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (6, 1, 6, {DATE-1 09:06}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 606, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (7, 1, 7, {DATE-1 09:07}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 707, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (8, 1, 8, {DATE-1 09:08}, 'FINANCEIRO', {DATE+3}, 'A', 'E', 808, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (9, 1, 9, {DATE-1 09:09}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 909, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (10, 1, 10, {DATE-1 09:10}, 'FINANCEIRO', {DATE+4}, 'A', 'E', 1010, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (11, 1, 11, {DATE-1 09:11}, 'FINANCEIRO', {DATE+2}, 'A', 'E', 1111, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (12, 1, 12, {DATE-1 09:12}, 'FINANCEIRO', {DATE+1}, 'A', 'E', 1212, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (13, 2, 13, {DATE-1 09:13}, 'FINANCEIRO', {DATE+3}, 'A', 'E', 1313, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (14, 1, 12, {DATE-1 09:14}, 'FINANCEIRO', {DATE+1}, 'A', 'E', 1214, NULL, 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (15, 1, 1, {DATE-1 09:15}, 'FINANCEIRO', {DATE+2}, 'E', 'E', 115, 'PG' || substr({DATE},9,2) || substr({DATE},6,2) || '00', 0);

-- Title items and transfer items of the batches
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (101, 1, 1, 1001, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (102, 1, 2, 1002, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (103, 1, 3, 1003, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (104, 1, 4, 1004, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (105, 1, 5, 1005, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (106, 1, 6, 1006, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (107, 1, 7, 1007, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (108, 1, 8, 1008, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (109, 1, 9, 1009, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (110, 2, 10, 1010, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (111, 2, 11, 1011, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (112, 2, 12, 1012, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (113, 3, 13, 1013, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (114, 3, 14, 1014, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (115, 3, 15, 1015, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (116, 3, 16, 1016, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (117, 4, 17, 1017, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (118, 4, 18, 1018, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (119, 4, 19, 1019, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (120, 4, 20, 1020, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (121, 4, 21, 1021, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (122, 5, 22, 1022, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (123, 5, 23, 1023, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (124, 5, 24, 1024, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (125, 6, 25, 1025, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (126, 6, 26, 1026, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (127, 6, 27, 1027, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (128, 7, 28, 1028, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (129, 7, 29, 1029, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (130, 7, 30, 1030, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (131, 8, 31, 1031, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (132, 8, 32, 1032, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (133, 8, 33, 1033, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (134, 9, 34, 1034, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (135, 9, 35, 1035, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (136, 9, 36, 1036, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (137, 10, 37, 1037, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (138, 10, 38, 1038, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (139, 11, 39, 1039, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (140, 11, 40, 1040, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (141, 12, 41, 1041, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (142, 12, 42, 1042, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (143, 12, 43, 1043, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (144, 13, 44, 1044, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (145, 13, 45, 1045, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (146, 14, 46, 1046, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (147, 14, 47, 1047, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (148, 15, 48, 1048, NULL);
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta, retorno)
  VALUES (901, 2, 13, 'TRF-0001', 'APORTE', 15000.0, '03', 'TED', '20', 'CC', NULL);
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta, retorno)
  VALUES (902, 11, 16, 'TRF-0002', 'CAPITAL DE GIRO', 25000.0, '01', 'CC', '20', 'CC', NULL);
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta, retorno)
  VALUES (903, 12, 14, 'TRF-0003', 'REPOSICAO DE CAIXA', 8000.0, '41', 'TED', '20', 'CC', NULL);

-- A commitment paid without a title (cheque copies).
INSERT INTO zelvo_ger.empenho (id_empenho, descricao)
  VALUES (1, 'ADIANTAMENTO DE VIAGEM - FEIRA AGRISHOW');

