#include "monthly/contascorrentes/DetalhesContaCorrente.h"

#include "common/Texto.h"
#include "db/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

std::string dataDoDiario(const db::Value& valor)
{
    if (const auto* d = std::get_if<Date>(&valor)) return d->toISO();
    if (const auto* dh = std::get_if<DateTime>(&valor)) return dh->date.toISO();
    const std::string texto = Trim(db::FieldConvert::toText(valor));
    Date lida;
    return Date::tryParse(texto, lida) ? lida.toISO() : texto;
}

} // namespace

void ConverteColuna(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                    const ColunaDoDiario& coluna, std::string_view prefixo, std::string_view fim)
{
    const std::string linha = std::string(prefixo) + "CAMPO \"" +
                              std::string(coluna.nome.empty() ? coluna.origem : coluna.nome) +
                              "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO" + std::string(fim);
    b.converte(Conversao{coluna.origem, coluna.destino, coluna.regra, linha, true}, movimento, registro);
}

void ConverteColunas(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                     std::initializer_list<ColunaDoDiario> colunas, std::string_view prefixo)
{
    for (const ColunaDoDiario& coluna : colunas) ConverteColuna(b, movimento, registro, coluna, prefixo);
}

void DefineEntidadeOrcamentaria(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro, std::string_view prefixo)
{
    const std::string inicio = std::string(prefixo) + "CAMPO \"COD. AUDESP\" DA ";
    const std::string fim = " NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!";
    const std::string orgao = inicio + "ENTIDADE " + movimento.texto("UG") + fim;
    const std::string uo = inicio + "UNIDADE ORÇAMENTÁRIA" + fim;
    const std::string ue = inicio + "UNIDADE EXECUTORA" + fim;
    b.converte(Conversao{"ORGAO", "ORGAO", Regra::Inteiro, orgao, true}, movimento, registro);
    b.converte(Conversao{"UO", "UO", Regra::Inteiro, uo, true}, movimento, registro);
    b.converte(Conversao{"UE", "UE", Regra::Inteiro, ue, true}, movimento, registro);
}

void DefineClassificacaoFuncional(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                  RegistroContaCorrente& registro, std::string_view prefixo)
{
    ConverteColunas(b, movimento, registro,
                    {{"FUNCAO", "FUNCAO", Regra::Texto},
                     {"SUBFUNCAO", "SUBFUNCAO", Regra::Texto},
                     {"PROGRAMA", "PROGRAMA", Regra::Texto},
                     {"PROJATIV", "ACAO", Regra::Texto}},
                    prefixo);
}

void DefineFonteEVinculo(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                         RegistroContaCorrente& registro, std::string_view prefixo)
{
    ConverteColuna(b, movimento, registro, {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos}, prefixo);
    const std::string semVinculo =
        std::string(prefixo) + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO";
    DefineCodigoAplicacao(b, movimento, registro,
                          {.prefixoGrupo = prefixo, .prefixoDesdobro = prefixo, .linhaSemVinculo = semVinculo});
}

void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro, const VinculoDoTipo& vinculo)
{
    const std::string grupo = movimento.texto("VINGRUPO");
    const std::string desdobro = movimento.texto("VINCODIGO");
    const std::string juntos = Trim(grupo) + Trim(desdobro);
    if (vinculo.semVinculoNaoConfere && (juntos == "999999" || juntos == "000000")) return;
    if (juntos.empty() && !vinculo.linhaSemVinculo.empty()) {
        b.descarta(std::string(vinculo.linhaSemVinculo));
        return;
    }
    if (!b.confereGrupoVinculo(grupo, std::string(vinculo.prefixoGrupo))) b.marcaErro();
    if (!b.confereDesdobro(grupo, desdobro, std::string(vinculo.prefixoDesdobro))) b.marcaErro();
    const std::string codigo = CodigoAplicacao(grupo, desdobro);
    registro.define("CODIGOAPLICACAO", codigo.empty() ? db::Value{} : db::Value{codigo});
}

void DefineData(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                std::string_view destino, const std::string& linhaVazia)
{
    const std::string data = dataDoDiario(movimento.valor("DATA_XML"));
    if (data.empty()) {
        b.descarta(linhaVazia);
        return;
    }
    registro.define(destino, data);
}

void EmiteCredor(IXMLNode credor, const LeituraSequencial& linha)
{
    const std::string tipo = linha.texto("TIPOCREDOR");
    const char* const filho = tipo == "01"                   ? "gen:CNPJ"
                              : tipo == "02"                 ? "gen:CPF"
                              : tipo == "03" || tipo == "10" ? "gen:IdentificacaoEspecial"
                                                             : "gen:InscricaoGenerica";
    IXMLNode identificacao = credor->ChildNode(filho);
    identificacao->SetAttribute("Tipo", tipo);
    identificacao->ChildNode("Numero")->SetText(linha.texto("NUMEROCREDOR"));
}

void AtualizaNaturezaContrapartida(ConstrutorContaCorrente& b)
{
    TdmMensais& dm = b.mensais();
    const char* const entidades = dm.GERA_CODIGO_AUDESP
                                      ? "select a.empresa from tabempresa a where a.codaudesp = :CODAUDESP "
                                      : "select a.empresa from tabempresa a where a.empresa = :ENTIDADE ";
    LeituraSequencial lista(b.conexao(), entidades, b.parametros());
    while (lista.proxima()) {
        const std::string empresa = lista.texto("EMPRESA");
        b.naTravaDoDiario(empresa, [&] {
            b.conexao().execute("EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(:EMPRESA, :MES, 'DIARIO')",
                                db::Params{{"EMPRESA", StrToInt64(empresa)}, {"MES", dm.MM()}});
        });
        dm.ProcessaMensagens();
    }
}

bool GanchosEmpenho::converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                   RegistroContaCorrente& registro) const
{
    DefineEntidadeOrcamentaria(b, movimento, registro, prefixoEntidade_);
    ConverteColunas(b, movimento, registro,
                    {{"NDOC", "NUMEROEMPENHO", Regra::Texto}, {"ANO_DOC", "ANOEMPENHO", Regra::Texto}}, prefixoEmpenho_);
    if (!colunaData_.empty())
        DefineData(b, movimento, registro, colunaData_,
                   std::string(prefixoEmpenho_) + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    return true;
}

void GanchosNaturezaContrapartida::preEtapas(ConstrutorContaCorrente& b) const { AtualizaNaturezaContrapartida(b); }

bool GanchosNaturezaContrapartida::converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                                 RegistroContaCorrente& registro) const
{
    DefineData(b, movimento, registro, "DATALANCAMENTO",
               std::string(prefixo_) + "CAMPO \"DATA LANÇAMENTO (DATA_XML)\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    return true;
}

} // namespace audesp::contascorrentes
