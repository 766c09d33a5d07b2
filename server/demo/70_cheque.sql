-- Demo data of the cheque dialog: cheque movements ('CHE', DOCUMENTO '-')
-- waiting for their number, with the payable titles they pay, on two banks of
-- the base demo. Keys 7001-7099 (titles, movements, payments), clear of the
-- base demo and the other areas.
--
-- Itau (341), agency 0450, account 72614 (the bank's default account): one
-- cheque per form row, amount in figures before the words (company 1 prints
-- them so). Cheques "998" and "1201" were issued before, so the first number
-- proposed is 1202 (in text order "998" would pass "1201").
--   tesouraria-host cheque --banco 341                                     (the print set)
--   tesouraria-host cheque --banco 341 --acao imprime --grade              (faces, backs, copies, list)
--   tesouraria-host cheque --banco 341 --acao recibos --movimentos 7001,7003
-- Caixa (104), agency 0235, account 30001825: three cheques side by side per
-- row. The last of its cheques in print order is too large for the words to
-- fit the cheque's two lines: a run that takes it is refused before anything
-- prints.
--   tesouraria-host cheque --banco 104 --inicial 501 --final 504 --acao imprime --grade
--   tesouraria-host cheque --banco 104 --inicial 501 --final 505 --acao imprime

-- Caixa's continuous cheque forms carry three cheques per row.
UPDATE zelvo_fin.banco SET quantidade_cheques = 3, largura = 80, quantidade_linhas = 24, impressao_oitavos = 0
  WHERE codigo_banco = 104;

-- Titles paid by the cheques (company 1; bank code set, as the receipts ask).
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7001, 1, 1, 341, 'DUP', 'NF 8812-1', '77120045', {DATE-20}, {DATE-2}, 2000.00, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7002, 1, 1, 341, 'NF', 'NF 8813', '.', {DATE-20}, {DATE-1}, 1580.00, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7003, 1, 2, 341, 'DUP', 'CTE 40021', '-', {DATE-15}, {DATE}, 1250.40, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7004, 1, 5, 341, 'DUP', 'NF 120455-3', '33010098', {DATE-30}, {DATE-3}, 18750.00, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7005, 1, 11, 104, 'NF', 'NF 5531', '.', {DATE-10}, {DATE}, 432.10, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7006, 1, 7, 104, 'DUP', 'DP 1180/2', '88001122', {DATE-10}, {DATE}, 2675.00, 'M');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_banco, codigo_especie, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, valor, origem)
  VALUES (7007, 1, 9, 104, 'SRV', 'NFS 310', '.', {DATE-8}, {DATE+1}, 615.75, 'M');

-- Cheques of the Itau account (5).
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7001, 5, 1, 'CHE', '-', 'DISTRIBUIDORA EMBALAGENS PAULISTA LTDA', 3580.00, 1, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7002, 5, 1, 'CHE', '-', 'TRANSPORTADORA RODOSUL LTDA', 1250.40, 0, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data, id_empenho)
  VALUES (7003, 5, 1, 'CHE', '-', 'FEIRA AGRISHOW - ADIANTAMENTO', 900.00, 1, {DATE}, 1);
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7004, 5, 1, 'CHE', '-', 'METALURGICA SAO JORGE S.A.', 18750.00, 0, {DATE-1});
-- Issued before.
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7010, 5, 1, 'CHE', '998', 'COMPANHIA DE ENERGIA DO VALE S.A.', 412.33, 0, {DATE-40});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7011, 5, 1, 'CHE', '1201', 'GRAFICA E EDITORA ALIANCA LTDA', 980.00, 0, {DATE-12});

-- Cheques of the Caixa account (3).
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7021, 3, 1, 'CHE', '-', 'AGROPECUARIA CAMPOS GERAIS LTDA', 2675.00, 0, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7022, 3, 1, 'CHE', '-', 'GRAFICA E EDITORA ALIANCA LTDA', 615.75, 1, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7023, 3, 1, 'CHE', '-', 'QUIMICA INDUSTRIAL PARANA LTDA', 432.10, 0, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7024, 3, 1, 'CHE', '-', 'MARIA APARECIDA DOS SANTOS', 150.00, 0, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7025, 3, 1, 'CHE', '-', 'ZONA FRANCA IMPORTADORA LTDA', 777777777.77, 0, {DATE});
INSERT INTO zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, codigo_especie_movimento, documento, nominal, valor, imprime_recibo, data)
  VALUES (7026, 3, 1, 'CHE', '500', 'MARIA APARECIDA DOS SANTOS', 150.00, 0, {DATE-30});

-- What the cheques pay.
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, codigo_conta_acrescimo1, codigo_conta_desconto1)
  VALUES (7001, 7001, 7001, 2000.00, 15.00, 0, 15.00, 0, 2000.00, 1101, 2101);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7002, 7001, 7002, 1580.00, 0, 0, 0, 0, 1580.00);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7003, 7002, 7003, 1250.40, 0, 0, 0, 0, 1250.40);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7004, 7004, 7004, 18900.00, 0, 0, 150.00, 0, 18750.00);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7005, 7023, 7005, 432.10, 0, 0, 0, 0, 432.10);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7006, 7021, 7006, 2675.00, 0, 0, 0, 0, 2675.00);
INSERT INTO zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
  VALUES (7007, 7022, 7007, 615.75, 0, 0, 0, 0, 615.75);
