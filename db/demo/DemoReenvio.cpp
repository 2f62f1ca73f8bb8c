#include "DemoReenvio.h"

#include <string>

#include "DemoCadastros.h"

namespace audesp::demo {

namespace {

using db::Params;

constexpr std::int64_t Consorcio = 9;

// A row of the consortium's loaded registrations of March, marked `marca` (empty: unmarked).
void Carregado(db::Connection& c, const char* tabela, const char* marca, Params valores)
{
    valores.set("ENTIDADE_KOVA", Consorcio);
    valores.set("ENTIDADE_AUDESP", std::int64_t{6295});
    valores.set("EXERC", std::string("2022"));
    valores.set("MES", std::string("03"));
    valores.set("OPERACAO", std::string("INCLUSAO"));
    valores.set("REENVIO", *marca ? db::Value{std::string(marca)} : db::Value{});
    Insere(c, tabela, valores);
}

// The town hall's registrations to send again in April, as the resend window marks them (the month
// without a leading zero): the stationer's changed address, and a commitment of March the court
// refused, sent again as an inclusion.
void MarcaNaPrefeitura(db::Connection& c)
{
    c.execute("UPDATE DESFOR SET REENVIO = '4', TIPOREENVIO = 'ALTERACAO' WHERE CODIF = 7001");
    c.execute("UPDATE DESPES SET REENVIO = '4', TIPOREENVIO = 'INCLUSAO' WHERE PKEMP = 7102");
}

// The booking a load of the consortium's March file writes (a file of another producer), which the
// loader's month panel reads.
void AnotaCargaDeMarco(db::Connection& c, int exercicio)
{
    c.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, VANTOREL) VALUES (-1, :E, '03', "
              ":EXERC, 'CADASTRO', 'N')",
              Params{{"E", Consorcio}, {"EXERC", std::to_string(exercicio)}});
}

}  // namespace

void PreencheReenvio(db::Connection& c, int exercicio)
{
    MarcaNaPrefeitura(c);
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, DATA_INICIO) VALUES (:E, "
              "'CONSÓRCIO INTERMUNICIPAL DE SAÚDE DA REGIÃO DE VILA DEMONSTRAÇÃO', 9, 6295, :INICIO)",
              Params{{"E", Consorcio}, {"INICIO", Date(2010, 1, 1)}});
    const std::string ano = std::to_string(exercicio);
    Carregado(c, "ADP_CAD_APLICACAO", "04",
              {{"FIXO", std::string("110")},
               {"VARIAVEL", std::string("0000")},
               {"FUNDEB", std::string("N")},
               {"NOME", std::string("GERAL")}});
    Carregado(c, "ADP_CAD_FORNECEDOR", "04",
              {{"TIPO", std::string("01")},
               {"NUMERO", std::string("12345678000195")},
               {"NOME", std::string("LABORATÓRIO REGIONAL LTDA")},
               {"CIDADE", std::string("VILA DEMONSTRAÇÃO")},
               {"UF", std::string("SP")},
               {"FORNECIMENTO", std::string("EXAMES LABORATORIAIS")}});
    Carregado(c, "ADP_CAD_FORNECEDOR", "05",
              {{"TIPO", std::string("02")},
               {"NUMERO", std::string("52998224725")},
               {"NOME", std::string("MARIA APARECIDA DOS SANTOS")}});
    Carregado(
        c, "ADP_CAD_FORNECEDOR", "",
        {{"TIPO", std::string("02")}, {"NUMERO", std::string("11144477735")}, {"NOME", std::string("JOSÉ PEREIRA")}});
    Carregado(c, "ADP_CAD_HISTORICO", "04",
              {{"NUMERO", std::string("15")},
               {"ANO", ano},
               {"UO", std::string("1")},
               {"UE", std::string("1")},
               {"HISTORICO", std::string("EXAMES DE MARÇO")}});
    Carregado(c, "ADP_CAD_CONTRATOINICIAL", "04",
              {{"NUMEROCONTRATO", std::string("0003/" + ano)},
               {"ANOCONTRATO", ano},
               {"TIPOCONTRATACAO", std::string("1")},
               {"TIPODOCUMENTO", std::string("01")},
               {"NUMERODOCUMENTO", std::string("12345678000195")},
               {"OBJETO", std::string("EXAMES LABORATORIAIS")},
               {"DATAASSINATURA", ano + "-03-01"},
               {"DATATERMINO", ano + "-12-31"}});
    AnotaCargaDeMarco(c, exercicio);
}

}  // namespace audesp::demo
