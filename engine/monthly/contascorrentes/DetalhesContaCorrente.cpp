/*
 * Turns columns of a diary row into fields of the new record, and builds the SQL, check lines and
 * sheet parts that several current-account types share. Some functions return lists of conversions
 * or checks for a sheet, while others run the same conversions at once from a hook, so both ways
 * give the same fields and texts. Empty or refused values are reported through the builder and the
 * row's remaining steps mostly go on, so one pass can report several problems. Conversions hold
 * views of their texts, so whoever builds them must keep a TextosGuardados or a string alive until
 * they have been used.
 */
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

#include <algorithm>
#include <stdexcept>

#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// Runs the conversions in list order without looking at any result, so an empty column does not
// keep the later ones from being converted and reported.
void converteTodas(ConstrutorContaCorrente& b, const std::vector<Conversao>& conversoes,
                   const LeituraSequencial& movimento, RegistroContaCorrente& registro)
{
    for (const Conversao& c : conversoes) b.converte(c, movimento, registro);
}

}  // namespace

// --- the budget entity and the functional classification ---

std::string SelecaoVerificacaoDaDespesa(std::string_view proprias)
{
    // The comma after CATEC is already in the fixed text, so an empty `proprias` still gives a
    // valid list. A column passed without its closing ", " would run into CONDIA_TCE.BALCO.
    return "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
           "CONDIA_TCE.FONGRUPO, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL
           ", CONDIA_TCE.CDCATEC AS CATEC, " +
           std::string(proprias) + "CONDIA_TCE.BALCO";
}

// Builds the list in the order its lines are to appear. Without the type's own columns it has 11
// entries for `Nao` (source, three of the entity, four of the classification, CATEC, account,
// entity) and 13 for the other two values, which add VINGRUPO and VINCODIGO.
std::vector<ColunaObrigatoria> ObrigatoriasDaDespesa(VinculoVerificado vinculo,
                                                     std::initializer_list<ColunaObrigatoria> proprias)
{
    // The source, then its group and unfolding as the type checks them.
    const ColunaObrigatoria fonteEVinculo[] = {AUDESP_OBRIGATORIAS_FONTE_E_VINCULO};
    // The source is required whatever `vinculo` says; only the two entries after it depend on the
    // choice.
    std::vector<ColunaObrigatoria> colunas{fonteEVinculo[0]};
    if (vinculo != VinculoVerificado::Nao)
        for (ColunaObrigatoria c : std::span(fonteEVinculo).subspan(1)) {
            // `c` is a copy, so clearing its condition drops the NULL test for this list alone,
            // while the column's name and line stay.
            if (vinculo == VinculoVerificado::SoLinhas) c.condicao = {};
            colunas.push_back(c);
        }
    colunas.insert(colunas.end(),
                   {AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
                    AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL,
                    {"CATEC", "CONDIA_TCE.CDCATEC", "**Campo Categoria Econômica (CDCATEC) não pode ser vazio"}});
    colunas.insert(colunas.end(), proprias);
    colunas.insert(colunas.end(), {ObrigatoriaConta, ObrigatoriaUG});
    return colunas;
}

// For example, the prefix "A: " and the field CATEC with the ending "!!!" give: A: CAMPO "CATEC"
// DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!
std::string LinhaCampoVazio(std::string_view prefixo, std::string_view campo, std::string_view fim)
{
    return std::string(prefixo) + "CAMPO \"" + std::string(campo) + "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO" +
           std::string(fim);
}

std::vector<Conversao> ConversoesEntidadeOrcamentaria(TextosGuardados& textos, std::string_view prefixo,
                                                      std::string_view prefixoUnidades)
{
    // The composed line must go into `textos`: the conversion only points at it, and a temporary
    // string would be gone before the conversion ran. {UG} stays in the text as written and is not
    // filled in here.
    const auto codigoAudesp = [&](std::string_view p, const char* de) {
        return textos.guarda(std::string(p) + "CAMPO \"COD. AUDESP\" DA " + de +
                             " NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
    };
    const std::string_view unidades = prefixoUnidades.empty() ? prefixo : prefixoUnidades;
    return {
        {"ORGAO", "ORGAO", Regra::Inteiro, codigoAudesp(prefixo, "ENTIDADE {UG}"), true},
        {"UO", "UO", Regra::Inteiro, codigoAudesp(unidades, "UNIDADE ORÇAMENTÁRIA"), true},
        {"UE", "UE", Regra::Inteiro, codigoAudesp(unidades, "UNIDADE EXECUTORA"), true},
    };
}

// `funcao` and `subfuncao` change only the wording of the lines; the columns read and written stay
// FUNCAO and SUBFUNCAO.
std::vector<Conversao> ConversoesClassificacaoFuncional(TextosGuardados& textos, std::string_view prefixo,
                                                        std::string_view funcao, std::string_view subfuncao)
{
    const auto vazio = [&](std::string_view campo) { return textos.guarda(LinhaCampoVazio(prefixo, campo)); };
    return {
        {"FUNCAO", "FUNCAO", Regra::Texto, vazio(funcao), true},
        {"SUBFUNCAO", "SUBFUNCAO", Regra::Texto, vazio(subfuncao), true},
        {"PROGRAMA", "PROGRAMA", Regra::Texto, vazio("PROGRAMA"), true},
        {"PROJATIV", "ACAO", Regra::Texto, vazio("PROJATIV"), true},
    };
}

void AcrescentaConversoesOrcamentarias(FolhaMontada& folha, std::string_view prefixo, std::string_view funcao,
                                       std::string_view subfuncao)
{
    // The sheet itself is passed as the store of texts, so the lines live exactly as long as the
    // conversions that point at them. The store is a deque, whose earlier elements stay in place
    // as more are added, so views taken before remain valid.
    std::vector<Conversao>& conversoes = folha.descritor.conversoes;
    for (const auto& parte : {ConversoesEntidadeOrcamentaria(folha, prefixo),
                              ConversoesClassificacaoFuncional(folha, prefixo, funcao, subfuncao)})
        conversoes.insert(conversoes.end(), parte.begin(), parte.end());
}

void DefineEntidadeOrcamentaria(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro, std::string_view prefixo)
{
    // The texts are needed only while the conversions run, so a local store declared ahead of them
    // is enough.
    TextosGuardados linhas;
    converteTodas(b, ConversoesEntidadeOrcamentaria(linhas, prefixo), movimento, registro);
}

void DefineClassificacaoFuncional(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                  RegistroContaCorrente& registro, std::string_view prefixo)
{
    TextosGuardados linhas;
    converteTodas(b, ConversoesClassificacaoFuncional(linhas, prefixo), movimento, registro);
}

std::vector<ElementoItem> ElementosOrcamentarios()
{
    return {AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA, AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL};
}

// Posicoes(3) gives "1,2,3"; zero or a negative number gives an empty text.
std::string Posicoes(int quantidade)
{
    std::string lista;
    for (int i = 1; i <= quantidade; ++i) lista += (i > 1 ? "," : "") + std::to_string(i);
    return lista;
}

// --- diary columns converted inside a hook ---

void ConverteColuna(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                    const ColunaDoDiario& coluna, std::string_view prefixo, std::string_view fim)
{
    // The line is held in a named string because the conversion built next refers to it while it
    // runs.
    const std::string linha = LinhaCampoVazio(prefixo, coluna.nome.empty() ? coluna.origem : coluna.nome, fim);
    b.converte(Conversao{coluna.origem, coluna.destino, coluna.regra, linha, true}, movimento, registro);
}

void ConverteColunas(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                     std::initializer_list<ColunaDoDiario> colunas, std::string_view prefixo)
{
    for (const ColunaDoDiario& coluna : colunas) ConverteColuna(b, movimento, registro, coluna, prefixo);
}

void DefineData(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                std::string_view destino, const std::string& linhaVazia)
{
    const db::Value& valor = movimento.valor("DATA_XML");
    // A value read as a date is written in ISO form. Otherwise its trimmed text is kept, so the
    // field is reported as missing only when there is neither a date nor any visible text.
    const std::optional<Date> data = data::dataDe(valor);
    const std::string texto = data ? data->toISO() : Trim(db::FieldConvert::toText(valor));
    if (texto.empty()) {
        // The destination is left unset on this path.
        b.descarta(linhaVazia);
        return;
    }
    registro.define(destino, texto);
}

// --- the application code ---

std::optional<std::string> CodigoAplicacaoDoVinculo(std::string_view vingrupo, std::string_view vincodigo)
{
    // The trimmed halves are joined before comparing, so "999 " and "999" also mean no code. A
    // blank pair joins to an empty text, which matches neither value and goes on to
    // CodigoAplicacao.
    const std::string par = Trim(vingrupo) + Trim(vincodigo);
    if (par == "999999" || par == "000000") return std::nullopt;
    return CodigoAplicacao(vingrupo, vincodigo);
}

// Both prefixes in the result are views of the caller's text, which must outlive it; only the
// composed line is owned.
VinculoDoTipo VinculoExigido(std::string_view prefixo)
{
    return {.prefixoGrupo = prefixo,
            .prefixoDesdobro = prefixo,
            .linhaSemVinculo =
                std::string(prefixo) + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"};
}

// `linhaSemVinculo` stays empty here, so a blank pair is not reported by a line of its own but
// goes through the two checks.
VinculoDoTipo VinculoOpcional(std::string_view prefixo)
{
    return {.prefixoGrupo = prefixo, .prefixoDesdobro = prefixo, .semVinculoNaoConfere = true};
}

void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro, const VinculoDoTipo& vinculo)
{
    const std::string grupo = movimento.texto("VINGRUPO");
    const std::string desdobro = movimento.texto("VINCODIGO");
    const std::optional<std::string> codigo = CodigoAplicacaoDoVinculo(grupo, desdobro);
    // Only the presence of a code matters here. Without the flag, "999999" and "000000" go through
    // the checks like any other pair.
    if (vinculo.semVinculoNaoConfere && !codigo) return;
    if (Trim(grupo).empty() && Trim(desdobro).empty() && !vinculo.linhaSemVinculo.empty()) {
        b.descarta(vinculo.linhaSemVinculo);
        return;
    }
    // The two checks are independent and neither returns early, so a row with a bad group and a
    // bad unfolding gets both reports, and the code is still stored below.
    if (!b.confereGrupoVinculo(grupo, std::string(vinculo.prefixoGrupo))) b.marcaErro();
    if (!b.confereDesdobro(grupo, desdobro, std::string(vinculo.prefixoDesdobro))) b.marcaErro();
    const std::string aplicacao = CodigoAplicacao(grupo, desdobro);
    // An empty code is stored as an empty db::Value and not as an empty text.
    registro.define("CODIGOAPLICACAO", aplicacao.empty() ? db::Value{} : db::Value{aplicacao});
}

void DefineFonteEVinculo(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                         RegistroContaCorrente& registro, std::string_view prefixo)
{
    // The link is still checked when the source turns out empty, so both can be reported for one
    // row.
    ConverteColuna(b, movimento, registro, {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos}, prefixo);
    DefineCodigoAplicacao(b, movimento, registro, VinculoExigido(prefixo));
}

// --- revenue, expense and accounts ---

bool ConfereCodigoReceita(ConstrutorContaCorrente& b, const std::string& codigo)
{
    // The lookup receives the context's own string and not `codigo`, so each call replaces what an
    // earlier check left there.
    b.contexto().CodigoVerificado = codigo;
    return b.mensais().DEVOLVE_CODRE(b.contexto().CodigoVerificado);
}

std::string ClassificacaoDaDespesa(std::string_view catec, bool conversaoDiario)
{
    if (conversaoDiario) return SubstituiTodos(catec, ".", "");
    return SubstituiTodos(PrimeirosCaracteres(catec, 9), ".", "") + "00";
}

void DefineClassificacaoDaDespesa(ConstrutorContaCorrente& b, const std::string& prefixo,
                                  const LeituraSequencial& movimento, RegistroContaCorrente& registro)
{
    const std::string catec = movimento.texto("CATEC");
    if (Trim(catec).empty()) {
        b.descarta(LinhaCampoVazio(prefixo, "CATEC"));
        return;
    }
    registro.define("CLASSIFICACAO", ClassificacaoDaDespesa(catec, b.contexto().ConversaoDiario));
}

void DefineCategoriaConferida(ConstrutorContaCorrente& b, std::string_view prefixo, const LeituraSequencial& movimento,
                              RegistroContaCorrente& registro, bool apenasAnalitico, const std::string& onde)
{
    // This is a reference into the context, so the lookup, the error line and the stored value all
    // use the same string.
    std::string& codigo = b.contexto().CodigoVerificado;
    codigo = SubstituiTodos(movimento.texto("CATEC"), ".", "");
    // There is no return after a refusal: the row is reported and CLASSIFICACAO is still set.
    if (!b.mensais().DEVOLVE_CATEC(codigo, apenasAnalitico, movimento.texto("BALCO")))
        b.descarta(std::string(prefixo) + "MÓDULO CONTAS" + onde + ") CATEGORIA->" + codigo +
                   " INVÁLIDA PARA AUDESP OU NECESSÁRIO O DESDOBRO!)");
    registro.define("CLASSIFICACAO", codigo);
}

// Two accounts give "'111110000', '111120000'" and an empty list gives an empty text. The texts
// are quoted as they stand, so this is for fixed lists of codes, not for typed input.
std::string ListaSql(std::span<const std::string_view> contas)
{
    std::string lista;
    for (std::string_view conta : contas) lista += (lista.empty() ? "'" : ", '") + std::string(conta) + "'";
    return lista;
}

bool ContaListada(std::string_view conta, std::span<const std::string_view> contas)
{
    return std::find(contas.begin(), contas.end(), conta) != contas.end();
}

// --- the creditor ---

std::string_view FilhoDoCredor(std::string_view tipo)
{
    if (tipo == "01") return "gen:CNPJ";
    if (tipo == "02") return "gen:CPF";
    if (tipo == "03" || tipo == "10") return "gen:IdentificacaoEspecial";
    return "gen:InscricaoGenerica";
}

// The kind is written as received even when it has no child of its own: "07" goes into
// gen:InscricaoGenerica with Tipo "07".
void EmiteCredor(IXMLNode credor, const std::string& tipo, const std::string& numero)
{
    IXMLNode filho = credor->ChildNode(FilhoDoCredor(tipo));
    filho->SetAttribute("Tipo", tipo);
    filho->ChildNode("Numero")->SetText(numero);
}

void GanchosCredor::emiteElemento(ConstrutorContaCorrente&, std::string_view caminho, IXMLNode elemento,
                                  const LeituraSequencial& linha) const
{
    if (caminho != "Credor") throw std::logic_error("Elemento sem gancho: " + std::string(caminho));
    // The column names are views given to the constructor, so their texts must outlive the hook;
    // literals do.
    EmiteCredor(elemento, linha.texto(colunaTipo_), linha.texto(colunaNumero_));
}

// --- the entities of the run ---

void ParaCadaEntidadeDaExecucao(ConstrutorContaCorrente& b, const std::function<void(const std::string&)>& alteracao)
{
    // Both queries are run with the builder's full set of parameters, though each names just one
    // of them. The mode decides whether the entity is picked by AUDESP code, which may match
    // several, or by its own number.
    const char* const entidades = b.contexto().Execucao.porCodigoAudesp
                                      ? "select a.empresa from tabempresa a where a.codaudesp = :CODAUDESP "
                                      : "select a.empresa from tabempresa a where a.empresa = :ENTIDADE ";
    // The callback runs while this list is still being read, on the builder's connection, and an
    // exception from it ends the loop before the next entity.
    LeituraSequencial lista(b.conexao(), entidades, b.parametros());
    while (lista.proxima()) alteracao(lista.texto("EMPRESA"));
}

void AtualizaNaturezaContrapartida(ConstrutorContaCorrente& b)
{
    TdmMensais& dm = b.mensais();
    ParaCadaEntidadeDaExecucao(b, [&](const std::string& empresa) {
        // The procedure call must stay inside this bracket, since it changes the diary rows of the
        // entity whose lock is held.
        b.naTravaDoDiario(empresa, [&] {
            b.conexao().execute(
                "EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(:EMPRESA, :MES, 'DIARIO')",
                db::Params{{"EMPRESA", StrToInt64(empresa)}, {"MES", MesComDoisDigitos(b.contexto().Execucao)}});
        });
        // Called once the bracket has returned, so the screen's messages are not handled in the
        // middle of the entity's update.
        dm.ProcessaMensagens();
    });
}

// Fills the entity first, then the commitment's number and year, then the optional date. It
// returns true even if some of them were empty, as those are reported through the builder and not
// by the result.
bool GanchosEmpenho::converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                   RegistroContaCorrente& registro) const
{
    DefineEntidadeOrcamentaria(b, movimento, registro, prefixoEntidade_);
    ConverteColunas(b, movimento, registro,
                    {{"NDOC", "NUMEROEMPENHO", Regra::Texto}, {"ANO_DOC", "ANOEMPENHO", Regra::Texto}},
                    prefixoEmpenho_);
    // An empty `colunaData_` means the type has no date field, so DATA_XML is neither read nor
    // reported.
    if (!colunaData_.empty())
        DefineData(b, movimento, registro, colunaData_, LinhaCampoVazio(prefixoEmpenho_, "DATA_XML"));
    return true;
}

void GanchosNaturezaContrapartida::preEtapas(ConstrutorContaCorrente& b) const { AtualizaNaturezaContrapartida(b); }

bool GanchosNaturezaContrapartida::converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                                 RegistroContaCorrente& registro) const
{
    // The line names the field in the user's terms, while the value itself is read from DATA_XML
    // by DefineData. An empty date is reported there, and the hook still returns true.
    DefineData(b, movimento, registro, "DATALANCAMENTO", LinhaCampoVazio(prefixo_, "DATA LANÇAMENTO (DATA_XML)"));
    return true;
}

}  // namespace audesp::contascorrentes
