#include "loader/ApagaTabela.h"

#include <stdexcept>

#include "loader/MapasDeCarga.h"

namespace audesp::carga {

namespace {

std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void apagaDescritor(db::Connection& c, const ChaveDaCarga& chave, const std::string& mes)
{
    c.execute("DELETE FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC AND TIPO = :TIPO",
              db::Params{{"ENTIDADE", chave.entidade}, {"MES", mes}, {"EXERC", chave.Ex()}, {"TIPO", chave.TipoDescritor()}});
}

void apagaCadastros(db::Connection& c, const ChaveDaCarga& chave)
{
    const db::Params p{{"ENTIDADE", chave.entidade}, {"MES", chave.MM()}, {"EXERC", chave.Ex()}};
    for (const MapaDeRegistro& mapa : MapasDeCadastros()) {
        const std::string tabela(mapa.tabela);
        c.execute("DELETE FROM " + tabela + " WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC", p);
        c.execute("DELETE FROM " + tabela + " WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC IS NULL", p);
    }
}

void apagaBalancete(db::Connection& c, const ChaveDaCarga& chave)
{
    const std::string mes = chave.MesDoBalancete();
    const auto linhasDoMes = [&](std::int64_t m) {
        c.execute("DELETE FROM CONPLA_TCE_MES WHERE UG = :ENTIDADE AND MES = :MES",
                  db::Params{{"ENTIDADE", chave.entidade}, {"MES", m}});
    };
    linhasDoMes(std::stoll(mes));
    if (chave.exercicio > 2013 && mes == "-1") linhasDoMes(-888);
    if (mes == "-888") {
        linhasDoMes(-1);
        const db::Params empresa{{"ENTIDADE", chave.entidade}};
        c.execute("DELETE FROM CONDIA_KOVA_PCASP WHERE EMPRESA = :ENTIDADE", empresa);
        c.execute("DELETE FROM CONDIA_ANTERIOR WHERE EMPRESA = :ENTIDADE", empresa);
    }
}

void apagaContasCorrentes(db::Connection& c, const ChaveDaCarga& chave)
{
    const db::Params p{{"ENTIDADE", chave.entidade}, {"MES", chave.MM()}, {"EXERC", chave.Ex()}};
    for (const MapaDeRegistro& mapa : MapasDeContasCorrentes())
        c.execute("DELETE FROM " + std::string(mapa.tabela) +
                      " WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC",
                  p);
}

} // namespace

std::string ChaveDaCarga::MM() const { return doisDigitos(mes); }

std::string ChaveDaCarga::Ex() const
{
    const int ano = anoAnterior ? exercicio - 1 : exercicio;
    std::string s = std::to_string(ano);
    return std::string(s.size() < 4 ? 4 - s.size() : 0, '0') + s;
}

std::string ChaveDaCarga::TipoDescritor() const
{
    switch (tipo) {
    case TipoArquivoXml::Cadastros: return "CADASTRO";
    case TipoArquivoXml::ContasContabeis: return "CONTABIL";
    case TipoArquivoXml::ContasCorrentes: return "CORRENTE";
    case TipoArquivoXml::Nenhum: break;
    }
    throw std::logic_error("Tipo de arquivo não informado");
}

std::string ChaveDaCarga::MesDoBalancete() const
{
    if (!anoAnterior) return MM();
    return exercicio == 2012 || exercicio == 2013 ? "-888" : "-1";
}

void APAGA_TABELA(db::Connection& conexao, const ChaveDaCarga& chave)
{
    switch (chave.tipo) {
    case TipoArquivoXml::Cadastros:
        apagaDescritor(conexao, chave, chave.MM());
        apagaCadastros(conexao, chave);
        break;
    case TipoArquivoXml::ContasContabeis:
        apagaDescritor(conexao, chave, chave.MesDoBalancete());
        apagaBalancete(conexao, chave);
        break;
    case TipoArquivoXml::ContasCorrentes:
        apagaDescritor(conexao, chave, chave.MM());
        apagaContasCorrentes(conexao, chave);
        break;
    case TipoArquivoXml::Nenhum: break;
    }
}

} // namespace audesp::carga
