/*
 * Finds the rows an earlier load of a key left behind, either to delete them or to tell whether
 * there are any. lugares turns the key into a list of tables with conditions and bound values, and
 * both APAGA_TABELA and EXISTE_CARGA go through that same list, so a place added there is seen by
 * the question and removed by the deletion. The ChaveDaCarga methods give the texts under which
 * month, exercise and kind are compared.
 */
#include "loader/ApagaTabela.h"

#include <stdexcept>
#include <vector>

#include "loader/MapasDeCarga.h"

namespace audesp::carga {

namespace {

std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One place an earlier load of the key left rows in: a table and the condition on its rows.
struct Lugar {
    std::string tabela;
    std::string condicao;
    db::Params parametros;
};

// The month comes from the caller because the trial balance passes MesDoBalancete(), which can be
// "-1" or "-888", while the other kinds pass MM().
void descritor(std::vector<Lugar>& l, const ChaveDaCarga& chave, const std::string& mes)
{
    l.push_back(
        {"DESCRITOR", "ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC AND TIPO = :TIPO",
         db::Params{
             {"ENTIDADE", chave.entidade}, {"MES", mes}, {"EXERC", chave.Ex()}, {"TIPO", chave.TipoDescritor()}}});
}

void cadastros(std::vector<Lugar>& l, const ChaveDaCarga& chave)
{
    const db::Params p{{"ENTIDADE", chave.entidade}, {"MES", chave.MM()}, {"EXERC", chave.Ex()}};
    for (const MapaDeRegistro& mapa : MapasDeCadastros()) {
        const std::string tabela(mapa.tabela);
        l.push_back({tabela, "ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC", p});
        // In SQL an equality with a null column is not true, so rows without an exercise need a
        // condition of their own.
        l.push_back({tabela, "ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC IS NULL", p});
    }
}

void balancete(std::vector<Lugar>& l, const ChaveDaCarga& chave)
{
    const std::string mes = chave.MesDoBalancete();
    const auto linhasDoMes = [&](std::int64_t m) {
        l.push_back(
            {"CONPLA_TCE_MES", "UG = :ENTIDADE AND MES = :MES", db::Params{{"ENTIDADE", chave.entidade}, {"MES", m}}});
    };
    // The month is bound as a number here: "03" becomes 3.
    linhasDoMes(std::stoll(mes));
    // For exercise 2020 in the previous-year mode both -1 and -888 are cleared; for 2013 the next
    // block clears the same two and adds the diary tables.
    if (chave.exercicio > 2013 && mes == "-1") linhasDoMes(-888);
    if (mes == "-888") {
        linhasDoMes(-1);
        const db::Params empresa{{"ENTIDADE", chave.entidade}};
        l.push_back({"CONDIA_KOVA_PCASP", "EMPRESA = :ENTIDADE", empresa});
        l.push_back({"CONDIA_ANTERIOR", "EMPRESA = :ENTIDADE", empresa});
    }
}

void contasCorrentes(std::vector<Lugar>& l, const ChaveDaCarga& chave)
{
    const db::Params p{{"ENTIDADE", chave.entidade}, {"MES", chave.MM()}, {"EXERC", chave.Ex()}};
    for (const MapaDeRegistro& mapa : MapasDeContasCorrentes())
        l.push_back({std::string(mapa.tabela), "ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC", p});
}

// Every place of the key, in the order of the removal.
std::vector<Lugar> lugares(const ChaveDaCarga& chave)
{
    std::vector<Lugar> l;
    switch (chave.tipo) {
    case TipoArquivoXml::Cadastros:
        descritor(l, chave, chave.MM());
        cadastros(l, chave);
        break;
    case TipoArquivoXml::ContasContabeis:
        descritor(l, chave, chave.MesDoBalancete());
        balancete(l, chave);
        break;
    case TipoArquivoXml::ContasCorrentes:
        descritor(l, chave, chave.MM());
        contasCorrentes(l, chave);
        break;
    case TipoArquivoXml::Nenhum:
        break;
    }
    return l;
}

}  // namespace

std::string ChaveDaCarga::MM() const { return doisDigitos(mes); }

std::string ChaveDaCarga::Ex() const
{
    const int ano = anoAnterior ? exercicio - 1 : exercicio;
    std::string s = std::to_string(ano);
    // Pads to four digits: exercise 2020 in the previous-year mode gives "2019", and 0 in the
    // normal mode gives "0000".
    return std::string(s.size() < 4 ? 4 - s.size() : 0, '0') + s;
}

std::string ChaveDaCarga::TipoDescritor() const
{
    switch (tipo) {
    case TipoArquivoXml::Cadastros:
        return "CADASTRO";
    case TipoArquivoXml::ContasContabeis:
        return "CONTABIL";
    case TipoArquivoXml::ContasCorrentes:
        return "CORRENTE";
    case TipoArquivoXml::Nenhum:
        break;
    }
    throw std::logic_error("Tipo de arquivo não informado");
}

std::string ChaveDaCarga::MesDoBalancete() const
{
    if (!anoAnterior) return MM();
    // Tests the database's exercise, not the year Ex() returns: 2013 gives "-888" here while Ex()
    // gives "2012".
    return exercicio == 2012 || exercicio == 2013 ? "-888" : "-1";
}

void APAGA_TABELA(db::Connection& conexao, const ChaveDaCarga& chave)
{
    for (const Lugar& l : lugares(chave))
        conexao.execute("DELETE FROM " + l.tabela + " WHERE " + l.condicao, l.parametros);
}

bool EXISTE_CARGA(db::Connection& conexao, const ChaveDaCarga& chave)
{
    // Stops at the first place that holds a row; the kind Nenhum has no places and gives false.
    for (const Lugar& l : lugares(chave))
        if (!conexao.query("SELECT FIRST 1 1 FROM " + l.tabela + " WHERE " + l.condicao, l.parametros).rows.empty())
            return true;
    return false;
}

}  // namespace audesp::carga
