#!/usr/bin/env python3
# Writes server/demo/00_base.sql, the base of the demo database, with every
# CPF/CNPJ check digit, bank-slip bar code, typeable line and PIX payload
# worked out here. Run from this folder: python3 demo_base.py ../demo/00_base.sql
import datetime, sys, re
from documentos import *

out=[]
def emit(s=""): out.append(s)
def q(v):
    if v is None: return "NULL"
    if isinstance(v,(int,float)): return repr(v) if isinstance(v,float) else str(v)
    if isinstance(v,Raw): return v.s
    return "'"+str(v).replace("'","''")+"'"
class Raw:
    def __init__(s,x): s.s=x
def D(n):  # relative date token
    return Raw("{DATE%+d}"%n if n else "{DATE}")
def FIX(d): return d.isoformat()
def ins(table, row):
    cols=", ".join(row.keys()); vals=", ".join(q(v) for v in row.values())
    emit(f"INSERT INTO {table} ({cols})\n  VALUES ({vals});")

emit("""-- Base of the demo database: companies, the configuration row, banks with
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
""")

# ---------------------------------------------------------------- companies
empresas=[
 (1,"OLVENZA ALIMENTOS LTDA","345129760001","110.042.490.114","AV. ENGENHEIRO LUIS CARLOS BERRINI","1140","CIDADE MONCOES","SAO PAULO","SP","04571-000"),
 (2,"MEROVIL COMERCIO DE MAQUINAS LTDA","082736450001","90.512.337-41","RUA XV DE NOVEMBRO","2300","ALTO DA XV","CURITIBA","PR","80045-000"),
 (3,"COOPERATIVA AGROINDUSTRIAL TORQUELIA","775610230001","60.128.449-05","AV. TIRADENTES","6275","JARDIM ROSICLER","LONDRINA","PR","86072-000"),
]
EMP={}
emit("-- Companies (ZELVO_FIS)")
for (c,nome,base,ie,end,num,bai,cid,uf,cep) in empresas:
    EMP[c]=dict(nome=nome,cnpj=cnpj(base))
    ins("zelvo_fis.empresa",dict(codigo_empresa=c,razao_social=nome,tipo_pessoa='J',cgc=cnpj(base),inscricao_estadual=ie,
        endereco=end,numero=num,bairro=bai,cidade=cid,uf=uf,cep=cep))
emit()
emit("-- The one configuration row: CPF/CNPJ check on.")
ins("zelvo.config_zelvo",dict(id=1,validar_cnpj_cpf=1,codigo_cooperativa=0,obrigatorio_banco_pagar=1,impressao_vencimento_fat='O'))
emit()
emit("-- Accounting accounts (receipt joins), per-company finance switches")
for c,d in [(1101,"JUROS PAGOS"),(1102,"MULTAS PAGAS"),(2101,"DESCONTOS OBTIDOS"),(2102,"ABATIMENTOS OBTIDOS")]:
    ins("zelvo_fis.conta_contabil",dict(codigo_conta_contabil=c,descricao=d))
for c,v in [(1,1),(2,0),(3,1)]:
    ins("zelvo_fin.parametros",dict(codigo_empresa=c,imprimir_valor_extenso=v))
emit()

# ---------------------------------------------------------------- banks
# code, name, writer, reader, layout, file version, density, lot version, ispb, cheque layout?
W="ex_gera_pagamento_eletronico_"; R="ex_processar_retorno_"
bancos=[
 (1,"BANCO DO BRASIL S.A.",W+"brasil",R+"brasil","CNAB 240","084","01600","043","00000000",True),
 (33,"BANCO SANTANDER (BRASIL) S.A.",W+"santander",R+"santander","CNAB 240","060","01600","031","90400888",False),
 (104,"CAIXA ECONOMICA FEDERAL",None,None,None,None,None,None,"00360305",True),
 (237,"BANCO BRADESCO S.A.",W+"bradesco_v2",R+"bradesco","CNAB 500","001","01600",None,"60746948",True),
 (341,"ITAU UNIBANCO S.A.",W+"itau",R+"itau","CNAB 240","081","01600","040","60701190",True),
 (356,"BANCO REAL S.A.",W+"real",R+"real","CNAB 240","050","01600","030","33066408",False),
 (399,"HSBC BANK BRASIL S.A.",W+"hsbc",R+"hsbc","CNAB 240","020","01600","020","01701201",False),
 (409,"UNIBANCO - UNIAO DE BANCOS BRASILEIROS",W+"unibanco",R+"unibanco","CNAB 320","001","01600",None,"33700394",False),
 (422,"BANCO SAFRA S.A.",W+"safra",R+"safra","CNAB 400","001","01600",None,"58160789",False),
 (745,"BANCO CITIBANK S.A.",W+"citibank",None,"CNAB 600","001","01600",None,"33479023",False),
 (748,"BANCO COOPERATIVO SICREDI S.A.",W+"cnab240",R+"cnab240","CNAB 240","081","01600","042","01181521",False),
 (756,"BANCO COOPERATIVO DO BRASIL - SICOOB",W+"cnab240",R+"cnab240","CNAB 240","089","01600","045","02038232",False),
]
emit("""-- Banks. REMESSA_/RETORNO_PAGAMENTO_ELETRONICO name the export of the bank's
-- writer and reader; Caixa has neither (its payments are cheques), Citibank no
-- reader. Bradesco is served by its 500-character writer, version 2 (the
-- version 1 and CNAB 240 writers are the same bank's alternatives: an area file
-- may switch the row). The cheque face layout is filled for the banks whose
-- cheques the company prints.""")
for (c,nome,wr,rd,lay,va,den,vl,ispb,chq) in bancos:
    row=dict(codigo_banco=c,nome=nome,remessa_pagamento_eletronico=wr,retorno_pagamento_eletronico=rd,leiaute_pagfor=lay,
             versao_leiaute_arquivo_pagfor=va,densidade_gravacao_pagfor=den if lay else None,versao_leiaute_arquivo=va,
             versao_leiaute_lote_pagfor=vl,codigo_ispb=ispb)
    if chq:
        row.update(quantidade_linhas=24,largura=80,quantidade_cheques=1,impressao_oitavos=1 if c==237 else 0,
                   linha_valor=2,coluna_valor=58,linha_extenso1=5,coluna_extenso1=14,linha_extenso2=7,coluna_extenso2=2,
                   linha_nominal=9,coluna_nominal=6,linha_data=11,coluna_data=34,linha_ano=11,coluna_ano=66)
    ins("zelvo_fin.banco",row)
emit()

# ---------------------------------------------------------------- agencies and accounts
agencias=[ # seq, bank, code, name, address
 (1,1,"3064","SAO PAULO - BERRINI","AV. ENG. LUIS CARLOS BERRINI, 1500"),
 (2,33,"2271","SAO PAULO - VILA OLIMPIA","RUA DO ROCIO, 350"),
 (3,104,"0235","SAO PAULO - SE","PRACA DA SE, 111"),
 (4,237,"0512","SAO PAULO - PAULISTA","AV. PAULISTA, 1450"),
 (5,341,"0450","SAO PAULO - FARIA LIMA","AV. BRIG. FARIA LIMA, 3500"),
 (6,356,"1347","SAO PAULO - PINHEIROS","RUA DOS PINHEIROS, 870"),
 (7,399,"0021","SAO PAULO - CENTRO","RUA BOA VISTA, 280"),
 (8,409,"0197","SAO PAULO - JARDINS","ALAMEDA SANTOS, 1940"),
 (9,422,"0020","SAO PAULO - PAULISTA","AV. PAULISTA, 2100"),
 (10,745,"0001","SAO PAULO - CENTRAL","AV. PAULISTA, 1111"),
 (11,748,"0716","LONDRINA - CENTRO","AV. HIGIENOPOLIS, 210"),
 (12,756,"3008","SAO PAULO - SICOOB PAULISTA","RUA BELA CINTRA, 986"),
 (13,341,"3755","CURITIBA - BATEL","AV. DO BATEL, 1750"),
 (14,1,"1622","CURITIBA - CENTRO","RUA XV DE NOVEMBRO, 322"),
 (15,237,"2340","LONDRINA - CENTRO","AV. PARANA, 410"),
]
def agdv(bank, code):
    if bank==1: return bb_dv(code)
    if bank==237: return bradesco_dv(code)
    if bank in (341,): return None
    return mod11_generic(code) if bank in (33,104,356,399,409,422,748,756) else None
emit("-- Agencies (unique per bank and code)")
AG={}
for (s,b,code,nome,end) in agencias:
    AG[s]=(b,code)
    ins("zelvo_fin.agencia",dict(sequencial_agencia=s,codigo_banco=b,codigo_agencia=code,digito=agdv(b,code),nome=nome,endereco=end))
emit()
contas=[ # seq, company, agency, number, name, identificacao, complementar, convenio
 (1,1,1,"41533","BB - MOVIMENTO","000412345","","001234567"),
 (2,1,2,"13004587","SANTANDER - PAGAMENTOS","227100013004587","","0022710013004587"),
 (3,1,3,"30001825","CAIXA - CHEQUES","","",""),
 (4,1,4,"0087236","BRADESCO - PAGFOR","0004521","0087236","000452"),
 (5,1,5,"72614","ITAU - FORNECEDORES","","","004507261"),
 (6,1,6,"5512309","REAL - PAGAMENTOS","5512309","",""),
 (7,1,7,"0126584","HSBC - PAGAMENTOS","00126584","",""),
 (8,1,8,"1023457","UNIBANCO - PAGAMENTOS","01971023457","",""),
 (9,1,9,"0048712","SAFRA - PAGAMENTOS","48712","",""),
 (10,1,10,"32456789","CITIBANK - PAGAMENTOS","CITI0032456789","",""),
 (11,1,11,"45871","SICREDI - PAGAMENTOS","07164587","","07164587"),
 (12,1,12,"102938","SICOOB - PAGAMENTOS","3008102938","","3008102938"),
 (13,2,13,"18452","ITAU - MEROVIL","","","037518452"),
 (14,2,14,"77015","BB - MEROVIL","000777015","","002345678"),
 (15,3,15,"0123789","BRADESCO - TORQUELIA","0003812","0123789","000381"),
 (16,3,11,"51234","SICREDI - TORQUELIA","07165123","","07165123"),
]
def ctdv(bank, ag, num):
    if bank==1: return bb_dv(num)
    if bank==341: return itau_dac(ag,num)
    if bank==237: return bradesco_dv(num)
    return mod11_generic(num)
emit("-- Bank accounts (digits only); CNPJ_EMPRESA the holder's CNPJ")
CT={}
for (s,c,a,num,nome,ident,comp,conv) in contas:
    b,code=AG[a]
    CT[s]=dict(bank=b,ag=code,num=num,dv=ctdv(b,code,num),emp=c)
    ins("zelvo_fin.conta_corrente",dict(sequencial_conta_corrente=s,codigo_empresa=c,sequencial_agencia=a,numero_conta=num,
        digito=CT[s]['dv'],nome=nome,identificacao_empresa=ident or None,conta_complementar=comp or None,
        cnpj_empresa=EMP[c]['cnpj'],codigo_convenio_pagfor=conv or None))
emit()
emit("-- The banks' default accounts (cheque dialog)")
for b,s in [(1,1),(33,2),(104,3),(237,4),(341,5),(356,6),(399,7),(409,8),(422,9),(745,10),(748,11),(756,12)]:
    emit(f"UPDATE zelvo_fin.banco SET sequencial_conta_corrente = {s} WHERE codigo_banco = {b};")
emit()

emit("-- Lookups of the remittance settings")
for c,d in [(1,"PAGAMENTO ELETRONICO A FORNECEDORES"),(2,"PAGAMENTO ELETRONICO DE TRIBUTOS"),(3,"TRANSFERENCIA ENTRE CONTAS")]:
    ins("zelvo_fin.historico_bancario",dict(codigo_historico_bancario=c,descricao=d))
for c,d in [(1,"BAIXA POR PAGAMENTO ELETRONICO"),(2,"BAIXA POR CHEQUE"),(3,"BAIXA POR TRANSFERENCIA")]:
    ins("zelvo_fin.tipo_baixa",dict(codigo_tipo_baixa=c,descricao=d))
for c,d,t in [("PAG","PAGAMENTO ELETRONICO","D"),("CHE","CHEQUE EMITIDO","D"),("TRF","TRANSFERENCIA ENVIADA","D"),("DEP","DEPOSITO","C")]:
    ins("zelvo_fin.especie_movimento",dict(codigo_especie_movimento=c,descricao=d,tipo=t))
emit()
emit("""-- Remittance settings of the paying accounts: the folders are under the demo
-- folder, one per bank (and per company), ending in "/".""")
for s in [1,2,4,5,6,7,8,9,10,11,12,13,14,15]:
    b=CT[s]['bank']; folder=f"{b}" if CT[s]['emp']==1 else f"{b}-empresa{CT[s]['emp']}"
    ins("zelvo_fin.parametro_pagamento_eletronico",dict(sequencial_conta_corrente=s,codigo_banco=b,codigo_historico_bancario=1,
        codigo_tipo_baixa=1,codigo_especie_movimento="PAG",quantidade_aprovacao=1 if s!=5 else 2,
        diretorio_arquivo_remessa=Raw("{DEMO_DIR} || '/remessa/%s/'"%folder),
        diretorio_arquivo_retorno=Raw("{DEMO_DIR} || '/retorno/%s/'"%folder),
        numero_pagamento=s*100, sequencial_paga_eletronico=None if s in (2,9) else s*3))
emit()
emit("""-- The right to send: the connecting database user may send and cancel;
-- CONSULTA may look only.""")
emit("INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES ({DB_USER}, 1);")
emit("INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES ('CONSULTA', 0);")
emit()

# ---------------------------------------------------------------- suppliers
fornecedores=[ # code, type, name, doc base, address, number, district, city, uf, cep, email, phone, account
 (1,'J',"DISTRIBUIDORA DE EMBALAGENS PAULISTA LTDA","483021750001","RUA DOS ANDRADAS","1200","SANTA EFIGENIA","SAO PAULO","SP","01208-000","financeiro@embalagenspaulista.com.br","(11) 3221-4500",2110),
 (2,'J',"TRANSPORTADORA RODOSUL LTDA","917362840001","AV. DOS ESTADOS","8800","ANCHIETA","PORTO ALEGRE","RS","90200-001","cobranca@rodosul.com.br","(51) 3371-2200",2110),
 (3,'F',"JOAO CARLOS PEREIRA","384756291",  "RUA BARAO DE JAGUARA","455","CENTRO","CAMPINAS","SP","13015-001","jcpereira@email.com.br","(19) 99812-3344",2120),
 (4,'J',"COMPANHIA DE ENERGIA DO VALE S.A.","065318790001","RUA GENERAL OSORIO","77","CENTRO","TAUBATE","SP","12020-010","grandesclientes@energiavale.com.br","(12) 3625-9000",2130),
 (5,'J',"METALURGICA SAO JORGE S.A.","539182470001","RUA DONA FRANCISCA","4500","SANTO ANTONIO","JOINVILLE","SC","89218-001","contas.receber@msjorge.ind.br","(47) 3431-8800",2110),
 (6,'F',"MARIA APARECIDA DOS SANTOS","715249368","RUA DOS GUAJAJARAS","910","CENTRO","BELO HORIZONTE","MG","30180-101","maria.santos@email.com.br","(31) 98877-6655",2120),
 (7,'J',"AGROPECUARIA CAMPOS GERAIS LTDA","274918360001","RODOVIA PR-151","KM 312","ZONA RURAL","PONTA GROSSA","PR","84043-000","adm@camposgerais.agr.br","(42) 3228-1010",2110),
 (8,'J',"INFORMATICA E SISTEMAS NORTE LTDA","630874120001","AV. ENG. DOMINGOS FERREIRA","2589","BOA VIAGEM","RECIFE","PE","51020-031","faturamento@isnorte.com.br","(81) 3465-7070",2140),
 (9,'J',"GRAFICA E EDITORA ALIANCA LTDA","198563740001","RUA DO LAVRADIO","180","CENTRO","RIO DE JANEIRO","RJ","20230-070","financeiro@graficaalianca.com.br","(21) 2252-3131",2110),
 (10,'F',"ANTONIO FERREIRA LIMA","902637154","RUA CHILE","22","CENTRO","SALVADOR","BA","40020-000","antonio.lima@email.com.br","(71) 99123-4567",2120),
 (11,'J',"QUIMICA INDUSTRIAL PARANA LTDA","806251930001","RUA JOAO BETTEGA","3100","PORTAO","CURITIBA","PR","81070-001","cobranca@quimicaparana.com.br","(41) 3346-2020",2110),
 (12,'J',"SECRETARIA DA RECEITA FEDERAL DO BRASIL","003944600058","SETOR DE AUTARQUIAS SUL, QUADRA 3","BLOCO O","ASA SUL","BRASILIA","DF","70079-900",None,None,2150),
]
FORN={}
emit("-- Suppliers (ZELVO_MAT): companies and persons, every CPF/CNPJ valid")
for (c,t,nome,base,end,num,bai,cid,uf,cep,mail,fone,cc) in fornecedores:
    doc=cnpj(base) if t=='J' else cpf(base)
    FORN[c]=dict(nome=nome,doc=doc,tipo=t,cid=cid,uf=uf)
    ins("zelvo_mat.fornecedor",dict(codigo_fornecedor=c,tipo_pessoa=t,razao_social=nome,endereco=end,numero=num,bairro=bai,
        cidade=cid,uf=uf,cep=cep,cgc=doc,e_mail=mail,fone=fone,codigo_conta_contabil=cc))
emit()
emit("-- Kinds of payable titles")
for c,d in [("DUP","DUPLICATA"),("NF","NOTA FISCAL"),("BOL","BOLETO BANCARIO"),("TRI","TRIBUTO"),("REC","RECIBO"),("SRV","NOTA FISCAL DE SERVICO")]:
    ins("zelvo_fin.especie_titulo",dict(codigo_especie=c,descricao=d))
emit()
emit("-- Clients (the receivable side; payable titles may name one too)")
clientes=[(1,'J',"SUPERMERCADOS BOA COMPRA LTDA","562817340001","AV. CELSO GARCIA","3200","TATUAPE","SAO PAULO","SP","03064-000"),
          (2,'J',"PADARIA E CONFEITARIA TRIGO DE OURO LTDA","294017650001","RUA AUGUSTA","2410","JARDINS","SAO PAULO","SP","01412-100"),
          (3,'F',"CARLOS EDUARDO MOREIRA","528391047","RUA MARECHAL DEODORO","640","CENTRO","CURITIBA","PR","80010-010"),
          (4,'J',"RESTAURANTE SABOR DA TERRA LTDA","731956280001","AV. HIGIENOPOLIS","1505","CENTRO","LONDRINA","PR","86015-010")]
for (c,t,nome,base,end,num,bai,cid,uf,cep) in clientes:
    doc=cnpj(base) if t=='J' else cpf(base)
    ins("zelvo_fin.cliente",dict(codigo_cliente=c,razao_social=nome,tipo_pessoa=t,cgc=doc,inscricao_estadual='ISENTO' if t=='F' else None,
        endereco=end,numero=num,bairro=bai,cidade=cid,uf=uf,cep=cep,codigo_conta_contabil=1300+c))
emit()

# ---------------------------------------------------------------- payable titles and batches
SUPACC={ # supplier -> (bank, agency(int), agency dv, account, account dv)
 1:(341,"0912",None,"34871",None), 2:(1,"3348",None,"21093",None), 3:(237,"1250",None,"0045621",None),
 5:(33,"3311",None,"01029834",None), 6:(104,"0899",None,"00021459",None), 7:(748,"0716",None,"78123",None),
 8:(1,"1899",None,"60432",None), 9:(237,"2856",None,"0098812",None), 10:(341,"1572",None,"90211",None),
 11:(756,"4340",None,"221904",None),
}
for k,(b,ag,_,ac,_) in list(SUPACC.items()):
    SUPACC[k]=(b,ag,agdv(b,ag) or mod11_generic(ag),ac,ctdv(b,ag,ac))

titles=[]; items=[]; transfers=[]; batches=[]
state=dict(title=0,item=100,transf=900)
def batch(seq, acct, pay, situ='A', pix=0, nome_arq=None, created=-1, user=None, emp=None):
    batches.append(dict(sequencial_pagamento=seq,codigo_empresa=emp or CT[acct]['emp'],sequencial_conta_corrente=acct,
        data=Raw("{DATE%+d 09:%02d}"%(created,seq%60)),usuario=user or 'FINANCEIRO',data_pagamento=D(pay),
        situacao=situ,tipo='E',numero_pagamento=acct*100+seq,nome_arquivo=nome_arq,remessa_pix=pix))
def title(batch_seq, forn, valor, numero, due, modal, emp=1, baixa=None, especie="DUP", **m):
    state['title']+=1; t=state['title']; state['item']+=1
    if especie!="TRI":
        m_=re.match(r'^[A-Z]+ (\d+)(.*)$', numero)
        if m_: numero=m_.group(1).rjust(6,'0')+m_.group(2)
    orig=due if not isinstance(due,int) else due
    titles.append(dict(sequencial_titulo_pagar=t,codigo_empresa=emp,codigo_fornecedor=forn,codigo_especie=especie,
        numero_titulo=numero,numero_titulo_banco=m.pop('numero_titulo_banco','-'),data_emissao=D(-25),
        data_vencimento=FIX(due) if isinstance(due,datetime.date) else D(due),
        data_vencimento_original=FIX(due) if isinstance(due,datetime.date) else D(due - m.pop('atraso',0)),
        data_desconto=m.pop('data_desconto',None),tipo_desconto=m.pop('tipo_desconto','V'),desconto=m.pop('desconto',0),
        desconto_diario=0,despesas=0,abatimento=m.pop('abatimento',0),multa=m.pop('multa',0),mora_diaria=m.pop('mora_diaria',0),
        taxa_boleto=m.pop('taxa_boleto',0),valor=valor,origem='F',observacao_pagfor=m.pop('observacao_pagfor',None),data_baixa=baixa))
    row=dict(id_titulo_pagar_modalidade=1000+t,sequencial_titulo_pagar=t,modalidade_pagamento=modal,valor=valor,
             valor_documento=m.pop('valor_documento',valor))
    row.update(m)
    items.append((dict(sequencial_item_pagamento=state['item'],sequencial_pagamento=batch_seq,sequencial_titulo_pagar=t,
        id_titulo_pagar_modalidade=1000+t,retorno=None),row))
    return t
def credit(batch_seq, paybank, forn, valor, numero, due, modal='01', fin=20, **kw):
    b,ag,agd,ac,acd=SUPACC[forn]
    f=FORN[forn]
    if modal in ('01','CC') and not kw.pop('anybank',False): assert b==paybank, (forn,b,paybank)
    desc={'01':"CREDITO EM CONTA CORRENTE",'03':"DOC",'41':"TED - OUTRA TITULARIDADE",'43':"TED - MESMA TITULARIDADE",
          '05':"CREDITO EM CONTA POUPANCA",'CC':"CREDITO EM CONTA CORRENTE",'DOC':"DOC",'TED':"TED"}[modal]
    comp={'01':'000','03':'700','41':'018','43':'018','05':'000','CC':'000','DOC':'700','TED':'018'}[modal]
    fav=kw.pop('favorecido',None)
    return title(batch_seq, forn, valor, numero, due, modal, finalidade_doc=fin, descricao_modalidade=desc,
        tipo_documento='01', tipo_conta=kw.pop('tipo_conta','CC'), codigo_banco_modalidade=paybank,
        codigo_banco_fornecedor=b, codigo_agencia_fornecedor=int(ag), digito_agencia_fornecedor=agd,
        conta_corrente_fornecedor=ac, digito_conta_fornecedor=acd,
        razao_social_favorecido=f['nome'] if fav else None, tipo_pessoa_favorecido=f['tipo'],
        cnpj_cpf_favorecido=f['doc'], codigo_compensacao=kw.pop('codigo_compensacao',comp), codigo_indice=9, moeda='BRL',
        pagamento_fgts=0, **kw)
BOLETOS=[]
def boleto(batch_seq, paybank, forn, valor, numero, due, issuer, campo, carteira, nosso, modal=None, fin=98, **kw):
    code,dv,fat=barcode(issuer,int(round(valor*100)),due,campo)
    lin=linha(code)
    BOLETOS.append(code)
    f=FORN[forn]
    modal=modal or ('30' if issuer==paybank else '31')
    own=modal in ('30','COB')
    return title(batch_seq, forn, valor, numero, due, modal, especie="BOL", finalidade_doc=fin,
        descricao_modalidade="LIQUIDACAO DE TITULOS "+("DO PROPRIO BANCO" if own else "DE OUTROS BANCOS"),
        tipo_documento='03', codigo_banco_modalidade=paybank, codigo_banco_fornecedor=issuer,
        digito_codigo_barra=dv, fator_vencimento=fat, campo_livre=campo, codigo_indice=9, carteira=carteira,
        nosso_numero=nosso, data_vencimento_boleto=FIX(due), data_pagamento_boleto=None, codigo_compensacao='000',
        codigo_barra_boleto=code, linha_digitavel_boleto=lin, moeda='BRL',
        razao_social_sacador=f['nome'], tipo_pessoa_sacador=f['tipo'], cnpj_cpf_sacador=f['doc'],
        razao_social_pagador=EMP[kw.get('emp',1)]['nome'], tipo_pessoa_pagador='J', cnpj_cpf_pagador=EMP[kw.get('emp',1)]['cnpj'],
        cnpj_cpf_favorecido=f['doc'], tipo_pessoa_favorecido=f['tipo'], pagamento_fgts=0,
        numero_titulo_banco=nosso, **kw)
def transfer(batch_seq, dest, valor, doc, compl, modal, fin='20'):
    state['transf']+=1
    transfers.append(dict(id_item_pagamento_transf=state['transf'],sequencial_pagamento=batch_seq,sequencial_conta_destino=dest,
        documento=doc,complemento=compl,valor=valor,modalidade_pagamento=modal,tipo_doc='TED' if modal!='01' else 'CC',
        finalidade_doc=fin,tipo_conta='CC',retorno=None))

def cl_bradesco(ag, cart, nosso11, conta7): return f"{ag}{cart}{nosso11}{conta7}0"
def cl_itau(cart, nosso8, ag, conta5):
    dac=mod10(ag+conta5+cart+nosso8); dac2=mod10(ag+conta5)
    return f"{cart}{nosso8}{dac}{ag}{conta5}{dac2}000"
def cl_bb(conv7, nosso10, cart): return f"000000{conv7}{nosso10}{cart}"
def cl_generic(s): return s.rjust(25,'0')[:25]

due1=datetime.date(2027,1,15); due2=datetime.date(2027,1,29); due3=datetime.date(2027,2,10)

# Batch 1: Banco do Brasil, CNAB 240
batch(1,1,2)
credit(1,1,2,4850.00,"000231/01",2,'01')
credit(1,1,8,12340.50,"NF 7781-1",2,'01',favorecido=True)
credit(1,1,1,2210.00,"NF 45120-2",3,'41')
credit(1,1,3,1500.00,"RPA 0012",2,'41',fin=20,tipo_conta='1')
boleto(1,1,5,3278.90,"NF 90213-1",due1,237,cl_bradesco("1250","09","00000451209","0045621"),9,"00000451209")
boleto(1,1,9,845.00,"NF 3320-3",due2,1,cl_bb("1234567","0000088123","17"),17,"12345670000088123")
# utility bill and taxes
code,lin=utility('3',187432,"0123","".join(str((i*7)%10) for i in range(25)))
title(1,4,1874.32,"FAT 2026/12",5,'11',especie="TRI",finalidade_doc=22,descricao_modalidade="PAGAMENTO DE CONTAS DE CONCESSIONARIAS",
      tipo_documento='05',codigo_banco_modalidade=1,codigo_barra_boleto=code,linha_digitavel_boleto=lin,codigo_indice=9,moeda='BRL',
      cnpj_cpf_favorecido=FORN[4]['doc'],tipo_pessoa_favorecido='J',pagamento_fgts=0)
title(1,12,9860.44,"DARF 2089 11/2026",4,'16',especie="TRI",finalidade_doc=22,descricao_modalidade="DARF NORMAL",tipo_documento='16',
      codigo_banco_modalidade=1,tipo_contribuinte='01',id_contribuinte=EMP[1]['cnpj'],nome_contribuinte=EMP[1]['nome'],
      codigo_receita_tributo='2089',numero_referencia_tributo='00000000000000000',exercicio='11/2026',
      valor_receita_bruta_acumulada=0,cnpj_cpf_favorecido=FORN[12]['doc'],tipo_pessoa_favorecido='J',pagamento_fgts=0,codigo_indice=9,moeda='BRL')
title(1,12,15422.10,"GPS 2100 11/2026",4,'17',especie="TRI",finalidade_doc=22,descricao_modalidade="GPS - GUIA DA PREVIDENCIA SOCIAL",tipo_documento='17',
      codigo_banco_modalidade=1,tipo_contribuinte='01',id_contribuinte=EMP[1]['cnpj'],nome_contribuinte=EMP[1]['nome'],
      codigo_receita_tributo='2100',exercicio='11/2026',valor_outras_entidades=1210.40,cnpj_cpf_favorecido=FORN[12]['doc'],
      tipo_pessoa_favorecido='J',pagamento_fgts=0,codigo_indice=9,moeda='BRL')

# Batch 2: Santander, CNAB 240
batch(2,2,3)
credit(2,33,5,6120.00,"NF 88213-1",3,'01',favorecido=True)
credit(2,33,7,23450.75,"NF 1290-1",3,'41')
boleto(2,33,11,1980.30,"NF 55021-1",due1,33,cl_generic("9"+"0001234"+"0000000456123"+"0"+"101"),101,"0000000456123")
transfer(2,13,15000.00,"TRF-0001","APORTE",'41')

# Batch 3: Bradesco, 500 characters
batch(3,4,2)
credit(3,237,3,2750.00,"RPA 0013",2,'01',tipo_conta='1')
credit(3,237,9,4380.20,"NF 3401-1",2,'01',favorecido=True)
credit(3,237,2,7810.00,"CTE 129811",3,'03',fin=20)
boleto(3,237,1,5642.00,"NF 45300-1",due2,341,cl_itau("109","45300001","0912","34871"),109,"45300001")

# Batch 4: Itau, CNAB 240
batch(4,5,1)
credit(4,341,1,8230.40,"NF 45411-1",1,'01')
credit(4,341,10,1340.00,"RPA 0099",1,'01',favorecido=True)
credit(4,341,11,19870.00,"NF 7012-2",2,'41')
boleto(4,341,7,3150.00,"NF 1301-1",due1,341,cl_itau("109","13010001","0912","34871"),109,"13010001")
boleto(4,341,2,1265.50,"CTE 129902",due3,1,cl_bb("1234567","0000091234","17"),17,"12345670000091234")

# Batch 5: Itau, PIX
batch(5,5,1,pix=1)
title(5,6,980.00,"RPA 0101",1,'45',finalidade_doc=20,descricao_modalidade="PIX TRANSFERENCIA",tipo_documento='01',tipo_conta='CC',
      codigo_banco_modalidade=341,codigo_banco_fornecedor=104,tipo_chave='02',chave_pix='maria.santos@email.com.br',
      cnpj_cpf_favorecido=FORN[6]['doc'],tipo_pessoa_favorecido='F',codigo_indice=9,moeda='BRL',pagamento_fgts=0)
title(5,3,1720.00,"RPA 0102",1,'45',finalidade_doc=20,descricao_modalidade="PIX TRANSFERENCIA",tipo_documento='01',tipo_conta='CC',
      codigo_banco_modalidade=341,codigo_banco_fornecedor=237,tipo_chave='03',chave_pix=FORN[3]['doc'].replace('.','').replace('-',''),
      cnpj_cpf_favorecido=FORN[3]['doc'],tipo_pessoa_favorecido='F',codigo_indice=9,moeda='BRL',pagamento_fgts=0)
qr=brcode("financeiro@isnorte.com.br","4560.00","INFORMATICA E SISTEMAS N","RECIFE","NF66120")
title(5,8,4560.00,"NF 66120-1",1,'47',finalidade_doc=20,descricao_modalidade="PIX QR CODE",tipo_documento='01',tipo_conta='CC',
      codigo_banco_modalidade=341,codigo_banco_fornecedor=1,tipo_chave='02',chave_pix='financeiro@isnorte.com.br',pix_qrcode=qr,
      cnpj_cpf_favorecido=FORN[8]['doc'],tipo_pessoa_favorecido='J',codigo_indice=9,moeda='BRL',pagamento_fgts=0)

# Batch 6: Real, CNAB 240
batch(6,6,2)
credit(6,356,2,3290.00,"CTE 130011",2,'03')
credit(6,356,5,11200.00,"NF 88301-1",3,'41')
boleto(6,356,9,712.80,"NF 3410-1",due1,237,cl_bradesco("2856","09","00000341019","0098812"),9,"00000341019")

# Batch 7: HSBC, CNAB 240
batch(7,7,2)
credit(7,399,8,5610.00,"NF 7830-1",2,'41',favorecido=True)
credit(7,399,6,890.00,"RPA 0120",2,'41',tipo_conta='PP')
boleto(7,399,5,2345.67,"NF 90311-1",due2,237,cl_bradesco("1250","09","00000903111","0045621"),9,"00000903111")

# Batch 8: Unibanco, 320 characters
batch(8,8,3)
# Unibanco's 01 credits any bank's account, with the clearing chamber (7: TED)
credit(8,409,1,4410.00,"NF 45502-1",3,'01',anybank=True,codigo_compensacao='700')
credit(8,409,11,7320.90,"NF 7101-1",3,'01',favorecido=True,anybank=True,codigo_compensacao='700')
boleto(8,409,7,1830.00,"NF 1330-1",due3,341,cl_itau("109","13300001","0912","34871"),109,"13300001")

# Batch 9: Safra, 400 characters
batch(9,9,2)
credit(9,422,9,3120.00,"NF 3501-1",2,'TED',indicativo_forma_pagamento='03')
credit(9,422,5,1890.00,"NF 88450-1",2,'DOC',indicativo_forma_pagamento='02')
boleto(9,422,1,2640.00,"NF 45610-1",due1,341,cl_itau("109","45610001","0912","34871"),109,"45610001",modal='CAB',
       indicativo_forma_pagamento='31')

# Batch 10: Citibank, PAY and TRL
batch(10,10,4)
credit(10,745,5,16400.00,"NF 88410-1",4,'41',codigo_filial='0001')
boleto(10,745,2,980.45,"CTE 130120",due2,1,cl_bb("1234567","0000094512","17"),17,"12345670000094512",codigo_filial='0001')

# Batch 11: Sicredi, generic CNAB 240
batch(11,11,2)
credit(11,748,7,8900.00,"NF 1401-1",2,'01',favorecido=True)
credit(11,748,11,2780.00,"NF 7190-1",2,'41')
transfer(11,16,25000.00,"TRF-0002","CAPITAL DE GIRO",'01')

# Batch 12: Sicoob, generic CNAB 240 (credits, a slip, a transfer)
batch(12,12,1)
credit(12,756,11,3600.00,"NF 7201-1",1,'01')
credit(12,756,6,1275.00,"RPA 0130",1,'41',favorecido=True)
boleto(12,756,9,1422.35,"NF 3590-1",due1,237,cl_bradesco("2856","09","00000359011","0098812"),9,"00000359011")
transfer(12,14,8000.00,"TRF-0003","REPOSICAO DE CAIXA",'41')

# Batch 13: Merovil on Itau
batch(13,13,3)
credit(13,341,10,2240.00,"RPA 0200",3,'01',emp=2)
boleto(13,341,5,6715.20,"NF 90412-1",due2,237,cl_bradesco("1250","09","00000904121","0045621"),9,"00000904121",emp=2)

# Batch 14: Sicoob, with faults to show the inconsistency report: a settled
# title and an item without modality.
batch(14,12,1)
credit(14,756,11,1190.00,"NF 7150-1",-20,'01',baixa=D(-18))
title(14,2,560.00,"CTE 129500",1,None,finalidade_doc=20,descricao_modalidade=None,codigo_banco_modalidade=756,
      cnpj_cpf_favorecido=FORN[2]['doc'],tipo_pessoa_favorecido='J',pagamento_fgts=0)

# Batch 15: Banco do Brasil, already sent today with file PGddmm00 (the next
# file of the same payment date takes number 01).
batch(15,1,2,situ='E',nome_arq=Raw("'PG' || substr({DATE},9,2) || substr({DATE},6,2) || '00'"))
credit(15,1,2,1200.00,"000198/01",2,'01')

emit("-- Payable titles")
for t in titles: ins("zelvo_fin.titulo_pagar",t)
emit()
emit("-- How each title is paid")
for _,m in items: ins("zelvo_fin.titulo_pagar_modalidade",m)
emit()
emit("-- Payment batches ('A' approved, 'E' sent)")
for b in batches: ins("zelvo_fin.pagamento_eletronico",b)
emit()
emit("-- Title items and transfer items of the batches")
for i,_ in items: ins("zelvo_fin.item_pagamento_eletronico",i)
for t in transfers: ins("zelvo_fin.item_pagamento_transferencia",t)
emit()
emit("""-- A commitment paid without a title (cheque copies).""")
ins("zelvo_ger.empenho",dict(id_empenho=1,descricao="ADIANTAMENTO DE VIAGEM - FEIRA AGRISHOW"))
emit()
open(sys.argv[1],'w').write("\n".join(out)+"\n")
print("titles",len(titles),"transfers",len(transfers),"batches",len(batches))
