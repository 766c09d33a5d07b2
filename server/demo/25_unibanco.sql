-- Demo data of Unibanco's 320-character layout: one approved batch holding an
-- item of every record kind the base demo's Unibanco batch (8: a credit and a
-- bar-code title) leaves out. Keys from 40900 up.
--
--   tesouraria-host send --batch 40901 --password demo
--       a DOC, an order of payment, a payment at a branch, the three taxes and
--       an Unibanco slip by its our-number: the file is written, checked and
--       recorded

INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40901, 1, 1, 'DUP', '045611-1', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 2150.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40902, 1, 2, 'DUP', '008812/03', 'OC 775123', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 980.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40903, 1, 1, 'DUP', '045612-1', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1340.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40904, 1, 8, 'TRI', 'SIMPLES-11', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 1870.5, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40905, 1, 8, 'TRI', 'DARF-2089', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 3120.0, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40906, 1, 8, 'TRI', 'GPS-2100', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 4210.3, 'F', NULL, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, data_desconto, tipo_desconto, desconto, desconto_diario, despesas, abatimento, multa, mora_diaria, taxa_boleto, valor, origem, observacao_pagfor, data_baixa)
  VALUES (40907, 1, 2, 'BOL', '008813/01', '-', {DATE-20}, {DATE+3}, {DATE+3}, NULL, 'V', 0, 0, 0, 0, 0, 0, 0, 655.4, 'F', NULL, NULL);

-- 02 DOC to an Unibanco account; 03 an order of payment; 04 at a branch.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (40901, 40901, '02', 2150.0, 2150.0, 1, 'DOC/TED UNIBANCO', '01', 'CC', 409, 409, 197, '0', '5523018', '4', 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'J', '48.302.175/0001-80', '7', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (40902, 40902, '03', 980.0, 980.0, 20, 'ORDEM DE PAGAMENTO', '01', 'CC', 409, 409, 197, '0', '5523018', '4', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', '1', 9, 'BRL', 0);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, tipo_conta, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_compensacao, codigo_indice, moeda, pagamento_fgts)
  VALUES (40903, 40903, '04', 1340.0, 1340.0, 20, 'PAGAMENTO NA AGENCIA', '01', 'CC', 409, 409, 197, '0', NULL, NULL, 'DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA', 'J', '48.302.175/0001-80', '1', 9, 'BRL', 0);
-- 05 tax by gross revenue, 06 by reference number, 07 by document type.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio, valor_receita_bruta_acumulada, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_compensacao, pagamento_fgts, codigo_indice, moeda)
  VALUES (40904, 40904, '05', 1870.5, 1870.5, 22, 'DARF SIMPLES', '2', 409, '1', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '6106', NULL, '30112026', 187050.0, '00.394.460/0058-87', 'J', '1', 0, 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio, valor_receita_bruta_acumulada, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_compensacao, pagamento_fgts, codigo_indice, moeda)
  VALUES (40905, 40905, '06', 3120.0, 3120.0, 22, 'DARF NORMAL', '1', 409, '1', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2089', '00000000012345678', '30112026', 0, '00.394.460/0058-87', 'J', '1', 0, 9, 'BRL');
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio, valor_receita_bruta_acumulada, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_compensacao, pagamento_fgts, codigo_indice, moeda)
  VALUES (40906, 40906, '07', 4210.3, 4210.3, 22, 'GPS - GUIA DA PREVIDENCIA SOCIAL', '3', 409, '1', '34.512.976/0001-65', 'OLVENZA ALIMENTOS LTDA', '2100', NULL, '112026', 0, '00.394.460/0058-87', 'J', '1', 0, 9, 'BRL');
-- 30 an Unibanco slip by its our-number.
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, finalidade_doc, descricao_modalidade, tipo_documento, codigo_banco_modalidade, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, campo_livre, codigo_indice, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, codigo_compensacao, moeda, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, pagamento_fgts)
  VALUES (40907, 40907, '30', 655.4, 655.4, 98, 'LIQUIDACAO DE TITULOS DO PROPRIO BANCO', '03', 409, 409, 7, 1718, '1970000000012345678900001', 9, 1, '12345678900', '2027-02-10', NULL, '000', 'BRL', 'TRANSPORTADORA RODOSUL LTDA', 'J', '91.736.284/0001-34', 0);

INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (40901, 1, 8, {DATE-1 10:09}, 'FINANCEIRO', {DATE+3}, 'A', 'E', 40901, NULL, 0);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40901, 40901, 40901, 40901, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40902, 40901, 40902, 40902, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40903, 40901, 40903, 40903, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40904, 40901, 40904, 40904, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40905, 40901, 40905, 40905, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40906, 40901, 40906, 40906, NULL);
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (40907, 40901, 40907, 40907, NULL);
