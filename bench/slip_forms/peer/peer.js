// The comparison run of the slip benchmark: N bank slips into one PDF with a
// public JavaScript slip library (gerador-boletos 1.0.4, PDFKit), through its
// public API only. Install the library outside the repository and point Node
// at it:
//
//   mkdir /tmp/slips-peer && (cd /tmp/slips-peer && npm install gerador-boletos@1.0.4)
//   NODE_PATH=/tmp/slips-peer/node_modules node bench/slip_forms/peer/peer.js 1000 /tmp/peer.pdf
//
// It prints slips/s, bytes per slip and the peak memory of the process. The
// library has rules for fewer banks than ours: its Bradesco and Itaú slips
// alternate (the two whose fields the run fills).
const Gerador = require('gerador-boletos');
const fs = require('fs');
const n = parseInt(process.argv[2] || '1000', 10);
const out = process.argv[3] || '/tmp/slips-peer-out.pdf';
const B = Gerador.boleto;
// Per bank: its rule object and the field widths it accepts.
const bancos = [
  { banco: () => new B.bancos.Bradesco(), carteira: '09', agencia: '0101', conta: '0326446', nn: 11 },
  { banco: () => new B.bancos.Itau(), carteira: '109', agencia: '0450', conta: '72614', nn: 8 },
];
const end = (l, b, c, u, cep) => B.Endereco.novoEndereco().comLogradouro(l).comBairro(b).comCidade(c).comUf(u).comCep(cep);
const slips = [];
for (let i = 0; i < n; i++) {
  const k = bancos[i % bancos.length];
  const nn = String(10000000000 + i * 7919).slice(-k.nn);
  slips.push(B.Boleto.novoBoleto()
    .comDatas(B.Datas.novasDatas().comVencimento(1 + (i % 28), 1, 2019).comProcessamento(1, 12, 2018).comDocumento(1, 12, 2018))
    .comBeneficiario(B.Beneficiario.novoBeneficiario().comNome('OLVENZA ALIMENTOS LTDA').comRegistroNacional('34512976000165')
      .comCarteira(k.carteira).comAgencia(k.agencia).comDigitoAgencia('5').comCodigoBeneficiario(k.conta).comDigitoCodigoBeneficiario('0')
      .comNossoNumero(nn).comDigitoNossoNumero('8')
      .comEndereco(end('AV. ENGENHEIRO LUIS CARLOS BERRINI, 1140', 'CIDADE MONCOES', 'SAO PAULO', 'SP', '04571000')))
    .comPagador(B.Pagador.novoPagador().comNome('MARIA APARECIDA DOS SANTOS').comRegistroNacional('72285732503')
      .comEndereco(end('AV. PAULISTA, 1418', 'CENTRO', 'LONDRINA', 'PR', '86015010')))
    .comBanco(k.banco())
    .comValorBoleto(100 + (i * 37) % 100000 / 100)
    .comNumeroDoDocumento(10000 + i)
    .comEspecieDocumento('DM')
    .comLocaisDePagamento(['Pagável em qualquer banco até o vencimento'])
    .comInstrucoes(['Não receber após 30 dias do vencimento', 'Multa de 2% após o vencimento']));
}
const t0 = process.hrtime.bigint();
const ws = fs.createWriteStream(out);
new B.Gerador(slips).gerarPDF({ creditos: '', stream: ws }, (err, pdf) => {
if (err) { console.error(err); process.exit(1); }
  pdf.end();
  ws.on('finish', () => {
    const s = Number(process.hrtime.bigint() - t0) / 1e9;
    const bytes = fs.statSync(out).size;
    console.log(`${n} slips: ${s.toFixed(2)} s, ${(n / s).toFixed(0)} slips/s, ${(bytes / n).toFixed(0)} bytes/slip, peak ${(process.resourceUsage().maxRSS / 1024).toFixed(1)} MB`);
  });
});
