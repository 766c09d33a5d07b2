# Check digits and codes of Brazilian documents for the demo generator:
# CNPJ, CPF, FEBRABAN bank-slip bar codes and typeable lines, utility bar codes,
# PIX BR Code payloads (CRC16-CCITT), bank account check digits.
import datetime
def cnpj(base12):
    d=[int(c) for c in base12]
    w1=[5,4,3,2,9,8,7,6,5,4,3,2]
    s=sum(a*b for a,b in zip(d,w1)); r=s%11; d1=0 if r<2 else 11-r
    d.append(d1); w2=[6]+w1
    s=sum(a*b for a,b in zip(d,w2)); r=s%11; d2=0 if r<2 else 11-r
    n=base12+str(d1)+str(d2)
    return f"{n[0:2]}.{n[2:5]}.{n[5:8]}/{n[8:12]}-{n[12:14]}"
def cpf(base9):
    d=[int(c) for c in base9]
    s=sum(a*b for a,b in zip(d,range(10,1,-1))); r=(s*10)%11; d1=0 if r==10 else r
    d.append(d1)
    s=sum(a*b for a,b in zip(d,range(11,1,-1))); r=(s*10)%11; d2=0 if r==10 else r
    n=base9+str(d1)+str(d2)
    return f"{n[0:3]}.{n[3:6]}.{n[6:9]}-{n[9:11]}"
def mod10(s):
    tot=0; w=2
    for c in reversed(s):
        p=int(c)*w; tot+= p//10 + p%10; w=3-w
    r=tot%10; return 0 if r==0 else 10-r
def mod11_bar(s43):
    # FEBRABAN bar code check digit over the 43 digits (position 5 left out)
    tot=0; w=2
    for c in reversed(s43):
        tot+=int(c)*w; w = 2 if w==9 else w+1
    r=tot%11; dv=11-r
    return 1 if dv in (0,10,11) else dv
def fator(date):
    base=datetime.date(2025,2,22)
    if date>=base: return 1000+(date-base).days
    return (date-datetime.date(1997,10,7)).days
def barcode(bank, value_cents, due, campo_livre):
    assert len(campo_livre)==25
    f=fator(due)
    v=str(value_cents).rjust(10,'0')
    s43=f"{bank:03d}9{f:04d}{v}{campo_livre}"
    dv=mod11_bar(s43)
    code=s43[:4]+str(dv)+s43[4:]
    assert len(code)==44
    return code, dv, f
def linha(code):
    # typeable line of a bank slip from its bar code
    f1=code[0:4]+code[19:24]; f2=code[24:34]; f3=code[34:44]
    return f"{f1}{mod10(f1)}{f2}{mod10(f2)}{f3}{mod10(f3)}{code[4]}{code[5:19]}"
def utility(segment, value_cents, company4, free25):
    # concessionaire bar code, product 8, value id 6 (mod 10)
    s43=f"8{segment}6"+str(value_cents).rjust(11,'0')+company4+free25
    assert len(s43)==43, len(s43)
    dv=mod10(s43)
    code=s43[:3]+str(dv)+s43[3:]
    blocks=[code[i:i+11] for i in range(0,44,11)]
    lin=''.join(b+str(mod10(b)) for b in blocks)
    return code, lin
def crc16(payload):
    crc=0xFFFF
    for ch in payload.encode():
        crc^=ch<<8
        for _ in range(8):
            crc=((crc<<1)^0x1021) if crc&0x8000 else crc<<1
            crc&=0xFFFF
    return f"{crc:04X}"
def emv(tag,val): return f"{tag}{len(val):02d}{val}"
def brcode(key, amount, name, city, txid):
    gui=emv("00","br.gov.bcb.pix")+emv("01",key)
    p=emv("00","01")+emv("26",gui)+emv("52","0000")+emv("53","986")+emv("54",amount)+emv("58","BR")+emv("59",name)+emv("60",city)+emv("62",emv("05",txid))+"6304"
    return p+crc16(p)
def bb_dv(num):  # BB agency/account check digit, mod 11 weights 2..9, 10 -> X
    tot=0; w=2
    for c in reversed(num):
        tot+=int(c)*w; w = 2 if w==9 else w+1
    r=11-(tot%11)
    return 'X' if r==10 else ('0' if r==11 else str(r))
def itau_dac(ag, conta):
    return str(mod10(ag+conta))
def bradesco_dv(num):  # mod 11 weights 2..7, 1 -> P, 0 -> 0
    tot=0; w=2
    for c in reversed(num):
        tot+=int(c)*w; w = 2 if w==7 else w+1
    r=tot%11
    if r==0: return '0'
    if r==1: return 'P'
    return str(11-r)
def mod11_generic(num):
    tot=0; w=2
    for c in reversed(num):
        tot+=int(c)*w; w = 2 if w==9 else w+1
    r=tot%11; d=11-r
    return '0' if d>=10 else str(d)
