#pragma once
// The translation table from the column names of the ERP's bank-slip data
// sets to the JSON field names of the PlugBoleto bank-slip web service, with
// the JSON type of each field. Built once when the library loads; no
// operation of the library reads it.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace slip {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : m_nomeColunaDataSet(std::move(ANomeColunaDataSet)), m_nomeColunaAPI(std::move(ANomeColunaAPI)),
          m_tipo(ATipoDoCampoJSon) {}

    const QString& NomeColunaDataSet() const { return m_nomeColunaDataSet; }
    void setNomeColunaDataSet(const QString& v) { m_nomeColunaDataSet = v; }
    const QString& NomeColunaAPI() const { return m_nomeColunaAPI; }
    void setNomeColunaAPI(const QString& v) { m_nomeColunaAPI = v; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void setTipoDoCampoJSON(TJSONTipoCampo v) { m_tipo = v; }

private:
    QString m_nomeColunaDataSet;
    QString m_nomeColunaAPI;
    TJSONTipoCampo m_tipo;
};

// A keyed list that owns its entries, in the order they were added; a lookup
// finds the first entry with the key.
class TDeParaLista {
public:
    int Count() const { return static_cast<int>(m_itens.size()); }
    const QString& Chave(int i) const { return m_itens.at(static_cast<std::size_t>(i)).first; }
    const TDeDadosParaJSON* Objeto(int i) const { return m_itens.at(static_cast<std::size_t>(i)).second.get(); }
    // Index of the first entry with the key, or -1.
    int IndexOf(const QString& chave) const;
    // The entry of the first line with the key, or nullptr.
    const TDeDadosParaJSON* Localizar(const QString& chave) const;

    void Adicionar(QString chave, std::unique_ptr<TDeDadosParaJSON> objeto);

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> m_itens;
};

// Title, payer and account fields (59 entries, 26 of them with an empty
// data-set column and key).
const TDeParaLista& DeParaTitulo();
// The print kind (one entry).
const TDeParaLista& DeParaImpressao();
// Beneficiary (11), account (10) and agreement (15) fields, keyed by their
// JSON names; their entries carry empty names.
const TDeParaLista& DeParaCedente();
const TDeParaLista& DeParaConta();
const TDeParaLista& DeParaConvenio();

} // namespace slip
