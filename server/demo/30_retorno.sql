-- Demo data of the bank return readers: the payment items that the return
-- files of tests/fixtures/returns name, in sent batches of Banco do Brasil
-- (9101), Bradesco (9102) and Banco Real (9103). Keys of this area: batches
-- 9101-9103, payable titles 810001-810018 and 820001, their modality rows
-- 710001-710018 and 720001, title items 910001-910018 and 920001, transfer
-- item 920001.
--
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_segmentos.ret
--       segments A (with B), J (with J-52), O of bank 356 and of a utility, and
--       N: five rows "OK", one per batch payment form
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_agendado.ret
--       a scheduled payment ("BD": AGENDAMENTO 1) and a paid one
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_rejeitado.ret
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_sem_data.ret
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_nao_encontrado.ret
--       the first detail is no item of ours: the one row gets ID 2
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_ja_retornado.ret
--       item 910014 was already returned (RETORNO 'O'): no row for it
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/cnab240_transferencia.ret
--       transfer 920001 ("T920001"), never taken for title item 920001
--   tesouraria-host retorno --banco 356 --arquivo tests/fixtures/returns/real240_ok.ret
--   tesouraria-host retorno --banco 1 --arquivo tests/fixtures/returns/remessa_cnab240.rem
--       a remittance file: refused
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (9101, 1, 1, '2024-03-14 09:00:00', 'FINANCEIRO', '2024-03-15', 'E', 'E', 9101, 'PG150300.REM', 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (9102, 1, 4, '2024-03-14 09:10:00', 'FINANCEIRO', '2024-03-15', 'E', 'E', 9102, 'CB150300.REM', 0);
INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento, nome_arquivo, remessa_pix)
  VALUES (9103, 1, 6, '2024-03-14 09:20:00', 'FINANCEIRO', '2024-03-15', 'E', 'E', 9103, 'RE150300.REM', 0);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810001, 1, 1, 'RET-10001', '2024-03-01', '2024-03-10', 1500.75);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710001, 810001, '01', 1500.75, 1500.75, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910001, 9101, 810001, 710001, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810002, 1, 2, 'RET-10002', '2024-03-01', '2024-03-10', 980.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710002, 810002, '01', 980.00, 980.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910002, 9101, 810002, 710002, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810003, 1, 3, 'RET-10003', '2024-03-01', '2024-03-10', 500.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710003, 810003, '01', 500.00, 500.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910003, 9101, 810003, 710003, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810004, 1, 4, 'RET-10004', '2024-03-01', '2024-03-10', 720.50);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710004, 810004, '01', 720.50, 720.50, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910004, 9101, 810004, 710004, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810005, 1, 5, 'RET-10005', '2024-03-01', '2024-03-10', 49.90);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710005, 810005, '31', 49.90, 49.90, 'PAGAMENTO DE TITULOS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910005, 9101, 810005, 710005, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810006, 1, 6, 'RET-10006', '2024-03-01', '2024-03-10', 100.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710006, 810006, '01', 100.00, 100.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910006, 9101, 810006, 710006, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810007, 1, 7, 'RET-10007', '2024-03-01', '2024-03-10', 20.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710007, 810007, '31', 20.00, 20.00, 'PAGAMENTO DE TITULOS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910007, 9101, 810007, 710007, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810008, 1, 8, 'RET-10008', '2024-03-01', '2024-03-10', 1234.56);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710008, 810008, '01', 1234.56, 1234.56, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910008, 9101, 810008, 710008, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810009, 1, 9, 'RET-10009', '2024-03-01', '2024-03-10', 49.90);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710009, 810009, '31', 49.90, 49.90, 'PAGAMENTO DE TITULOS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910009, 9101, 810009, 710009, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810010, 1, 10, 'RET-10010', '2024-03-01', '2024-03-10', 123.45);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710010, 810010, '11', 123.45, 123.45, 'CONTAS E TRIBUTOS COM CODIGO DE BARRAS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910010, 9101, 810010, 710010, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810011, 1, 11, 'RET-10011', '2024-03-01', '2024-03-10', 66.78);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710011, 810011, '11', 66.78, 66.78, 'CONTAS E TRIBUTOS COM CODIGO DE BARRAS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910011, 9101, 810011, 710011, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810012, 1, 12, 'RET-10012', '2024-03-01', '2024-03-10', 1000.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710012, 810012, '16', 1000.00, 1000.00, 'TRIBUTO - DARF NORMAL');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910012, 9101, 810012, 710012, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810013, 1, 1, 'RET-10013', '2024-03-01', '2024-03-10', 20.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710013, 810013, '01', 20.00, 20.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910013, 9101, 810013, 710013, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810014, 1, 2, 'RET-10014', '2024-03-01', '2024-03-10', 10.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710014, 810014, '01', 10.00, 10.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910014, 9101, 810014, 710014, 'O');
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810015, 1, 3, 'RET-10015', '2024-03-01', '2024-03-10', 20.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710015, 810015, '01', 20.00, 20.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910015, 9101, 810015, 710015, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810016, 1, 4, 'RET-10016', '2024-03-01', '2024-03-10', 250.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710016, 810016, '45', 250.00, 250.00, 'PIX TRANSFERENCIA');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910016, 9102, 810016, 710016, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810017, 1, 5, 'RET-10017', '2024-03-01', '2024-03-10', 89.90);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710017, 810017, '31', 89.90, 89.90, 'PAGAMENTO DE TITULOS');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910017, 9102, 810017, 710017, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (810018, 1, 6, 'RET-10018', '2024-03-01', '2024-03-10', 450.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (710018, 810018, '01', 450.00, 450.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (910018, 9103, 810018, 710018, NULL);
INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor)
  VALUES (820001, 1, 7, 'RET-20001', '2024-03-01', '2024-03-10', 3000.00);
INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, valor, valor_documento, descricao_modalidade)
  VALUES (720001, 820001, '01', 3000.00, 3000.00, 'CREDITO EM CONTA CORRENTE');
INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
  VALUES (920001, 9101, 820001, 720001, NULL);
INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta, retorno)
  VALUES (920001, 9101, 2, 'TRF-9001', 'RETORNO', 3000.00, '41', 'TED', '20', 'CC', NULL);
