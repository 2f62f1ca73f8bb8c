/*
 * Builds and runs the resend of one entity's accounting registrations as a single XML document for
 * one month position. verifica() checks the request and stores the year, folder, municipality and
 * court code that contexto() later copies, so it has to succeed before contexto() is of use.
 * executa() hands a generator to ExecucaoDocumentos; that generator queries the marked rows
 * section by section, wraps each row in a LinhaCarregada and lets the fill function chosen by the
 * section's element name add one item to the root's list. A value that cannot be converted throws,
 * which abandons the document before it is saved.
 */
#include "tools/reenvio/ReenvioEntidade.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "run/DocumentoExecucao.h"
#include "run/VerificacoesExecucao.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// One loaded row as its section reads it: texts as loaded (NULL empty), integers (NULL or blank 0)
// and the plain integers of the agreement and contract numbers. A value that is no number stops the
// run with a message naming the section, the row and the value.
class LinhaCarregada {
public:
    // Keeps references only, so the section, the query result and the row must outlive the object.
    // secao() meets this by building one temporary per row inside the call that consumes it.
    LinhaCarregada(const TipoCarregado& tipo, const db::QueryResult& resultado, const std::vector<db::Value>& valores)
        : tipo_(tipo), resultado_(resultado), valores_(valores)
    {
    }

    // The text is handed on untrimmed, while preenchido() judges a trimmed copy; a column holding
    // only blanks therefore counts as not filled although its text is not empty.
    std::string texto(std::string_view coluna) const { return data::textoDe(valor(coluna)); }
    bool preenchido(std::string_view coluna) const { return !Trim(texto(coluna)).empty(); }

    // A blank and a stored 0 give the same result, so a caller that must tell them apart asks
    // preenchido() first, as HistoricoEmpenho does for ANOCONTRATO.
    std::int32_t inteiro(std::string_view coluna) const
    {
        const std::string t = Trim(texto(coluna));
        int n = 0;
        if (t.empty()) return 0;
        if (!TryStrToInt(t, n)) falha(coluna, t, "não é um número inteiro");
        return n;
    }

    // Only the digits count ("000123" is 123, "12/2024" is 122024).
    std::int32_t numero(std::string_view coluna) const
    {
        // The original text is kept beside its digits so that the error message quotes what was
        // loaded. Unlike inteiro(), a blank column is an error here: an agreement or contract
        // cannot go out without its number. A digit run beyond the range of int, such as
        // 99999999999, is refused too.
        const std::string t = texto(coluna);
        const std::string digitos = SoNumeros(t);
        int n = 0;
        if (digitos.empty()) falha(coluna, t, "não tem dígitos");
        if (!TryStrToInt(digitos, n)) falha(coluna, t, "tem dígitos demais para um número inteiro");
        return n;
    }

private:
    const db::Value& valor(std::string_view coluna) const
    {
        // Columns are found by name because the rows come from SELECT *, whose column order is the
        // table's own. A negative index means the table lacks the column, and the exception is
        // thrown before the index can be used on the row.
        const int i = data::indiceColuna(resultado_, coluna);
        if (i < 0)
            throw std::runtime_error("A coluna " + std::string(coluna) + " não existe na tabela " + tipo_.tabela + ".");
        return valores_[static_cast<std::size_t>(i)];
    }

    [[noreturn]] void falha(std::string_view coluna, const std::string& valor, const char* motivo) const
    {
        // CODIGO is read from the same row through texto(), so every section table needs that
        // column for the message to be built; secao() also sorts by it.
        throw std::runtime_error(std::string(tipo_.elemento) + ", registro " + texto("CODIGO") + ": o valor \"" +
                                 valor + "\" de " + std::string(coluna) + " " + motivo + ".");
    }

    const TipoCarregado& tipo_;
    const db::QueryResult& resultado_;
    const std::vector<db::Value>& valores_;
};

// The identification chosen by the document type: "01" CNPJ, "02" CPF, "03" special, any other a
// generic registration; the type in its attribute Tipo, the number in gen:Numero.
template <class Destino>
void Identifica(Destino destino, const std::string& tipo, const std::string& numero)
{
    // A generic lambda, because each getter below returns a different element type that shares
    // only SetTipo and SetNumero. Only the getter of the chosen branch is called, so the item
    // receives a single kind of identification.
    const auto preenche = [&](auto id) {
        id->SetTipo(tipo);
        id->SetNumero(numero);
    };
    // The comparison is exact and on untrimmed text: "1" or "01 " is not "01" and falls through to
    // the generic registration.
    if (tipo == "01")
        preenche(destino->GetCNPJ());
    else if (tipo == "02")
        preenche(destino->GetCPF());
    else if (tipo == "03")
        preenche(destino->GetIdentificacaoEspecial());
    else
        preenche(destino->GetInscricaoGenerica());
}

// Sets the element only when the column is not blank.
template <class Item, class Valor>
void SeHouver(const LinhaCarregada& l, std::string_view coluna, Item& item, void (Item::*define)(Valor))
{
    // The setter arrives as a member pointer so that one test serves every optional element. The
    // value passed on is the loaded text with its surrounding blanks, not the trimmed copy used
    // for the test.
    if (l.preenchido(coluna)) (item.*define)(l.texto(coluna));
}

using Lista = cad::IXMLListaCadastros_t;

void CodigoAplicacao(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLCodigoAplicacao_t item = lista->GetCodigoAplicacao()->Add();
    // Going through an integer normalises the codes: blank becomes "0" and leading zeros
    // disappear, so a loaded "005" is written as "5".
    const std::string fixo = std::to_string(l.inteiro("FIXO"));
    const std::string variavel = std::to_string(l.inteiro("VARIAVEL"));
    // Only an exact "N" selects the ordinary pair of elements; any other content, an empty column
    // included, is written to the FUNDEB pair. One item never gets both pairs.
    if (l.texto("FUNDEB") == "N") {
        item->SetCodigoAplicacaoFixo(fixo);
        item->SetCodigoAplicacaoVariavel(variavel);
    } else {
        item->SetCodigoAplicacaoFixoFUNDEB(fixo);
        item->SetCodigoAplicacaoVariavelFUNDEB(variavel);
    }
    item->SetNomeCodigoAplicacao(l.texto("NOME"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void DomicilioBancario(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLDomicilioBancario_t item = lista->GetDomicilioBancario()->Add();
    item->SetCodigoBanco(l.texto("CODIGOBANCO"));
    item->SetCodigoAgencia(l.texto("CODIGOAGENCIA"));
    SeHouver(l, "DVCODIGOAGENCIA", *item, &cad::TXMLDomicilioBancario_t::SetDVCodigoAgencia);
    item->SetNomeAgencia(l.texto("NOMEAGENCIA"));
    item->SetContaCorrente(l.texto("CONTACORRENTE"));
    SeHouver(l, "DVCONTACORRENTE", *item, &cad::TXMLDomicilioBancario_t::SetDVContaCorrente);
    // The account type goes through inteiro(), so a blank is written as 0 and a non-numeric text
    // stops the run, while the bank, agency and account codes stay texts and keep their leading
    // zeros.
    item->SetTipoContaCorrente(l.inteiro("TIPOCONTACORRENTE"));
    item->SetNomeContaCorrente(l.texto("NOMECONTACORRENTE"));
    item->SetCodigoFonteRecursos(l.texto("CODFONTEREC"));
    SeHouver(l, "CODIGOAPLICACAO", *item, &cad::TXMLDomicilioBancario_t::SetCodigoAplicacao);
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void CredorFornecedorDevedor(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLCredor_t item = lista->GetCredorFornecedorDevedor()->Add();
    Identifica(item->GetIdentificacao(), l.texto("TIPO"), l.texto("NUMERO"));
    item->SetNome(l.texto("NOME"));
    const char* const endereco[] = {"LOGRADOURO", "BAIRRO", "CIDADE", "UF", "CEP"};
    // The address element is requested only when at least one of its five columns has text; a
    // creditor with none of them is written without touching GetEndereco(). Inside, each part is
    // still tested on its own, so a row with just CIDADE and UF sets those two.
    if (std::any_of(std::begin(endereco), std::end(endereco), [&](const char* c) { return l.preenchido(c); })) {
        cad::IXMLEndereco_t_gen e = item->GetEndereco();
        SeHouver(l, "LOGRADOURO", *e, &cad::TXMLEndereco_t_gen::SetLogradouro);
        SeHouver(l, "BAIRRO", *e, &cad::TXMLEndereco_t_gen::SetBairro);
        SeHouver(l, "CIDADE", *e, &cad::TXMLEndereco_t_gen::SetCidade);
        SeHouver(l, "UF", *e, &cad::TXMLEndereco_t_gen::SetUF);
        SeHouver(l, "CEP", *e, &cad::TXMLEndereco_t_gen::SetCEP);
    }
    SeHouver(l, "FORNECIMENTO", *item, &cad::TXMLCredor_t::SetFornecimento);
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void InscricaoGenerica(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLInscricaoGenerica_t item = lista->GetInscricaoGenerica()->Add();
    cad::IXMLIdentificacaoInscricaoGenerica_t_gen inscricao = item->GetInscricaoGenerica();
    inscricao->SetTipo(l.texto("TIPO"));
    inscricao->SetNumero(l.texto("NUMERO"));
    item->SetNome(l.texto("NOME"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void HistoricoEmpenho(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLHistoricoEmpenho_t item = lista->GetHistoricoEmpenho()->Add();
    cad::IXMLNumeroEmpenho_t_gen empenho = item->GetNumeroEmpenho();
    empenho->SetNumero(l.texto("NUMERO"));
    empenho->SetAno(l.inteiro("ANO"));
    item->SetUnidadeOrcamentaria(l.inteiro("UO"));
    item->SetUnidadeExecutora(l.inteiro("UE"));
    // Either column is enough to open the contract element. The year needs its own test because
    // inteiro() would turn a blank into 0 and write a year 0 beside a valid number. The number
    // goes out as loaded here, without the digit reduction of NumeroEAno().
    if (l.preenchido("NUMEROCONTRATO") || l.preenchido("ANOCONTRATO")) {
        cad::IXMLNumeroContrato_t_gen contrato = item->GetNumeroContrato();
        SeHouver(l, "NUMEROCONTRATO", *contrato, &cad::TXMLNumeroContrato_t_gen::SetNumero);
        if (l.preenchido("ANOCONTRATO")) contrato->SetAno(l.inteiro("ANOCONTRATO"));
    }
    item->SetHistorico(l.texto("HISTORICO"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

// The number and year of an agreement or contract, the number as a plain integer.
template <class Numero>
void NumeroEAno(Numero numero, const LinhaCarregada& l, std::string_view colunaNumero, std::string_view colunaAno)
{
    // The number is reduced to its digits and written without leading zeros: "000123" becomes
    // "123". A number without digits throws, whereas a blank year is written as 0.
    numero->SetNumero(std::to_string(l.numero(colunaNumero)));
    numero->SetAno(l.inteiro(colunaAno));
}

void ConvenioInicial(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLConvenioInicial_t item = lista->GetConvenioInicial()->Add();
    NumeroEAno(item->GetNumero(), l, "NUMEROCONVENIO", "ANOCONVENIO");
    item->SetTipoConvenio(l.texto("TIPOCONVENIO"));
    item->SetOrgaoConcedente(l.texto("ORGAOCONCEDENTE"));
    item->SetFonteRecursos(l.texto("FONTERECURSO"));
    item->SetCodigoAplicacao(l.texto("CODIGOAPLICACAO"));
    Identifica(item->GetIdentificacaoFavorecido(), l.texto("TIPODOCUMENTO"), l.texto("NUMERODOCUMENTO"));
    cad::IXMLLegislacao_t_aux lei = item->GetLegislacao();
    lei->SetTipo(l.inteiro("TIPOLEGISLACAO"));
    lei->SetNumero(l.texto("NUMEROLEGISLACAO"));
    item->SetNumeroProcessoNoOrgao(l.texto("NUMEROPROCESSOORGAO"));
    item->SetDataAssinatura(l.texto("DATAASSINATURA"));
    item->SetDataTermino(l.texto("DATATERMINO"));
    item->SetObjeto(l.texto("OBJETO"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void ContratoInicial(Lista lista, const LinhaCarregada& l)
{
    cad::IXMLContratoInicial_t item = lista->GetContratoInicial()->Add();
    NumeroEAno(item->GetNumero(), l, "NUMEROCONTRATO", "ANOCONTRATO");
    item->SetTipoContratacao(l.inteiro("TIPOCONTRATACAO"));
    Identifica(item->GetIdentificacaoContratado(), l.texto("TIPODOCUMENTO"), l.texto("NUMERODOCUMENTO"));
    item->SetNumeroProcessoNoOrgao(l.texto("NUMEROPROCESSOORGAO"));
    item->SetObjeto(l.texto("OBJETO"));
    item->SetDataAssinatura(l.texto("DATAASSINATURA"));
    item->SetDataTermino(l.texto("DATATERMINO"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

// Both amendments: the term, its year, the amended agreement's or contract's number (kept in
// NUMEROCONVENIO and ANOCONVENIO for both), the change and its date.
template <class Item>
void TermoAditivo(Item item, const LinhaCarregada& l, auto numeroDoAjuste)
{
    // The three types behind this template are unrelated, so the one call that differs, the getter
    // of the amended agreement's or contract's number, comes in as numeroDoAjuste; the generic
    // lambdas of the two callers supply it.
    item->SetNumeroTermo(l.texto("NUMEROTERMO"));
    item->SetAnoEmissao(l.inteiro("ANOEMISSAO"));
    NumeroEAno(numeroDoAjuste(item), l, "NUMEROCONVENIO", "ANOCONVENIO");
    item->SetDescricaoAlteracao(l.texto("DESCRICAOALTERACAO"));
    item->SetDataAssinatura(l.texto("DATAASSINATURA"));
    item->SetOperacaoCadastro(l.texto("OPERACAO"));
}

void TermosAditivosConvenio(Lista lista, const LinhaCarregada& l)
{
    TermoAditivo(lista->GetTermosAditivosConvenio()->Add(), l, [](auto item) { return item->GetNumeroConvenio(); });
}

void TermosAditivosContrato(Lista lista, const LinhaCarregada& l)
{
    TermoAditivo(lista->GetTermosAditivosContrato()->Add(), l, [](auto item) { return item->GetNumeroContrato(); });
}

using Preenche = void (*)(Lista, const LinhaCarregada&);

// Maps a section's element name to the function that writes its rows. A section added to
// TiposCarregados() needs an entry here as well: at() throws std::out_of_range for an unknown
// name, and secao() asks before looping, so this happens even when the section has no marked row.
Preenche PreenchimentoDe(const TipoCarregado& tipo)
{
    static const std::map<std::string, Preenche, std::less<>> porElemento{
        {"CodigoAplicacao", &CodigoAplicacao},
        {"DomicilioBancario", &DomicilioBancario},
        {"CredorFornecedorDevedor", &CredorFornecedorDevedor},
        {"InscricaoGenerica", &InscricaoGenerica},
        {"HistoricoEmpenho", &HistoricoEmpenho},
        {"ConvenioInicial", &ConvenioInicial},
        {"ContratoInicial", &ContratoInicial},
        {"TermosAditivosConvenio", &TermosAditivosConvenio},
        {"TermosAditivosContrato", &TermosAditivosContrato}};
    return porElemento.at(tipo.elemento);
}

// The document: the Descritor, then each section's marked rows of the entity, in CODIGO order.
class GeradorReenvioEntidade : public Gerador {
public:
    // The typed entity serves only to name the file; the rows are selected by contexto.entidade.
    // dm is kept by reference and must outlive the generator.
    GeradorReenvioEntidade(TDM& dm, std::string entidadeDigitada)
        : dm_(dm), entidadeDigitada_(std::move(entidadeDigitada))
    {
    }

    // Runs the whole document inside documento.gera(): the root is started first, the sections are
    // added in the order of TiposCarregados(), and salva() comes last, so an exception in any row
    // leaves before the save.
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        DocumentoExecucao documento(contexto, ponte,
                                    NomeArquivoReenvioEntidade(entidadeDigitada_, contexto.ano(), contexto.periodo),
                                    dm_.Autoria, ArquivoAnterior::ApagadoAoIniciar);
        documento.gera([&] {
            // One part for the Descritor's row and one for each section's.
            const int partes = 1 + static_cast<int>(TiposCarregados().size());
            ponte.atualizaProgresso(BarraProgresso::Total, 0, partes, false, false);
            cad::IXMLCadastrosContabeis_t raiz = documento.inicia<cad::TXMLCadastrosContabeis_t>(
                cad::esquema, "AUDESP_CADASTROSCONTABEIS_" + contexto.ano() + "_A", "CADASTROS-CONTABEIS");
            documento.concluiEtapa();
            // contexto() stores the month as position plus one, and this takes the one off again:
            // position 0 travels as month 1 and returns to 0. The two adjustments must change
            // together, or the query would look for another month's mark.
            const std::string mes = MesDaMarca(contexto.mes - 1);
            for (const TipoCarregado& tipo : TiposCarregados()) secao(documento, raiz, tipo, mes, contexto.entidade);
            documento.salva();
        });
    }

private:
    void secao(DocumentoExecucao& documento, cad::IXMLCadastrosContabeis_t raiz, const TipoCarregado& tipo,
               const std::string& mes, int entidade)
    {
        // The table name is concatenated because an identifier cannot be a bound parameter; it
        // comes from the section list, while the month mark and the entity are bound. The query
        // runs before etapa() because the step is sized by the row count.
        const db::QueryResult linhas =
            dm_.Conexao.query(std::string("SELECT * FROM ") + tipo.tabela +
                                  " WHERE REENVIO = :MES AND ENTIDADE_KOVA = :ENTIDADE ORDER BY CODIGO ASCENDING",
                              db::Params{{"MES", mes}, {"ENTIDADE", std::int64_t{entidade}}});
        documento.etapa(tipo.elemento, static_cast<int>(linhas.rows.size()));
        const Preenche preenche = PreenchimentoDe(tipo);
        for (const auto& valores : linhas.rows) {
            // Every row appends to the same list of the root, so the query's CODIGO order becomes
            // the order of the items within the section.
            preenche(raiz->GetListaCadastros(), LinhaCarregada(tipo, linhas, valores));
            documento.ponte().atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        documento.concluiEtapa();
    }

    TDM& dm_;
    std::string entidadeDigitada_;
};

}  // namespace

// Positions 0 to 11 take their text from MesesDoReenvio and 12 is the closing period. Anything
// else, such as -1, gives an empty text, which verifica() treats as no month chosen. The result is
// also part of the file name, so changing a text here renames the files.
std::string MesDoReenvioEntidade(int posicao)
{
    if (posicao == 12) return "13º Encerramento ";
    return posicao >= 0 && posicao < 12 ? MesesDoReenvio[posicao] : "";
}

// Uses the same condition as EntidadeOferecida(), so the list and the check of a typed code accept
// the same entities.
std::string ConsultaEntidadesReenvio()
{
    return std::string("SELECT * FROM TABEMPRESA WHERE ") + CondicaoEntidadesReenvio;
}

// A code that is no number and a number that is not among the offered entities both give nullopt;
// the caller cannot tell them apart. Blanks around the code are ignored, so " 12 " looks up entity
// 12.
std::optional<EntidadeReenvio> EntidadeOferecida(db::Connection& conexao, const std::string& codigo)
{
    int numero = 0;
    if (!TryStrToInt(Trim(codigo), numero)) return std::nullopt;
    const db::QueryResult r = conexao.query(
        std::string("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA AND ") + CondicaoEntidadesReenvio,
        db::Params{{"EMPRESA", std::int64_t{numero}}});
    if (r.rows.empty()) return std::nullopt;
    // The positions follow the SELECT list above, EMPRESA then NOME, and must be changed along
    // with it.
    return EntidadeReenvio{Trim(data::textoDe(r.rows[0][0])), Trim(data::textoDe(r.rows[0][1]))};
}

// The parts are joined as given, without trimming or checking: entity "12", exercise "2022" and
// month text "X" give CadastrosContabeis_A_Reenvio_entidade_kova_12_2022_X.XML.
std::string NomeArquivoReenvioEntidade(const std::string& entidadeDigitada, const std::string& exercicio,
                                       const std::string& mesTexto)
{
    return "CadastrosContabeis_A_Reenvio_entidade_kova_" + entidadeDigitada + "_" + exercicio + "_" + mesTexto + ".XML";
}

ExecucaoReenvioEntidade::ExecucaoReenvioEntidade(TDM& dm, PedidoReenvioEntidade pedido)
    : dm_(dm), pedido_(std::move(pedido))
{
    desfechos.sucesso = {"Arquivo Gerado com Sucesso!!!", "", TipoDialogo::mtInformation};
    // An error of the document was shown where it stopped; nothing follows it.
    desfechos.nadaGeradoComErros.texto.clear();
    desfechos.naoGerado.texto.clear();
    desfechos.nadaGerado.texto.clear();
}

std::vector<DocumentoGerado> ExecucaoReenvioEntidade::executa(PonteTela& ponte)
{
    // The span passed below points at this local, so it has to stay alive until execucao.executa()
    // returns. The generator gets the typed entity trimmed, which keeps stray blanks out of the
    // file name.
    const TipoDocumento tipo{"CADASTROS CONTÁBEIS",
                             "Cadastros Contábeis",
                             &documentos::CadastrosContabeis,
                             "",
                             "",
                             std::make_shared<GeradorReenvioEntidade>(dm_, Trim(pedido_.entidadeDigitada)),
                             ArquivoAnterior::ApagadoAoIniciar};
    ExecucaoDocumentos execucao(*this, ponte);
    return execucao.executa(std::span(&tipo, 1), {tipo.tipo});
}

// Stops at the first failed check, with a warning and false. The order matters: the year is needed
// to find the folder, and the folder is checked only once the municipality and court codes are
// known. The fields set along the way are those contexto() reads.
bool ExecucaoReenvioEntidade::verifica(PonteTela& ponte)
{
    // Returns false every time, so that "return aviso(...)" both shows the warning and refuses the
    // run.
    const auto aviso = [&](const std::string& texto, const std::string& titulo) {
        ponte.mensagem(texto, titulo, TipoDialogo::mtWarning);
        return false;
    };
    if (MesDoReenvioEntidade(pedido_.mes).empty()) return aviso("Informe o Mês de Referência!!! ", "");
    if (Trim(pedido_.entidadeDigitada).empty() || Trim(pedido_.entidade).empty())
        return aviso("Informe a Entidade a ser Gerada!!!", "");
    db::TClientDataSet& cliente = dm_.QrCliente;
    // Closing before opening makes the dataset load again, so the year comes from the current
    // record and not from an earlier load. The first four characters of MEXER are the year:
    // "202203" would give "2022".
    cliente.close();
    cliente.open();
    ano_ = Trim(cliente.field("MEXER").asText()).substr(0, 4);
    cliente.close();
    Sessao& sessao = dm_.sessaoDoModulo();
    const std::string cnpj = sessao.CNPJCliente;
    pasta_ = sessao.Audesp().DiretorioXml(cnpj, ano_);
    const CodigoDoMunicipio municipio = MunicipioDasConfiguracoes(
        sessao.Audesp().SiafiCodigo(cnpj), "O código SIAFI não foi definido! Entre nas configurações iniciais e "
                                           "informe o código SIAFI do município!");
    if (municipio.falha) return aviso(*municipio.falha, "Atenção");
    municipio_ = municipio.codigo;
    // Here, as in the folder check that follows, a returned text is the reason for refusal and
    // nullopt means success.
    if (const auto falha = codigoDoTribunal()) return aviso(*falha, "Atenção");
    if (const auto falha = VerificaPastaDeSaida(pasta_, ponte, TextosPastaMensal())) return aviso(*falha, "Atenção");
    // Reached only after all checks have passed; a refused run returns earlier and does not clear
    // the screen.
    ponte.limpa();
    return true;
}

// The entity's own court code, whether or not the entity list (entities with budget, expense, bank or
// plan rows) holds the entity: the entities resent are mostly those without such rows.
std::optional<std::string> ExecucaoReenvioEntidade::codigoDoTribunal()
{
    // Queries TABEMPRESA by the chosen entity, not by the typed one. The parameter is numeric, so
    // pedido_.entidade must hold an integer; verifica() has already rejected a blank.
    const db::QueryResult r =
        dm_.Conexao.query("SELECT NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                          db::Params{{"EMPRESA", std::int64_t{StrToInt(Trim(pedido_.entidade))}}});
    // An entity without a row is treated as code 0, which lies outside the accepted range and so
    // ends in the same message as an entity whose code was not filled in; its name is then left
    // empty.
    const std::int64_t codigo = r.rows.empty() ? 0 : data::inteiroDe(r.rows[0][1]);
    // The range is tested on the 64-bit value before narrowing to int, so an oversized code is
    // refused instead of being cut to a different number. entidadeAudesp_ is written only on
    // success.
    if (codigo >= 1 && codigo <= MaiorCodigoDeEntidade) {
        entidadeAudesp_ = static_cast<int>(codigo);
        return std::nullopt;
    }
    const std::string nome = r.rows.empty() ? std::string() : Trim(data::textoDe(r.rows[0][0]));
    return "A entidade " + Trim(pedido_.entidade) + " - " + nome +
           " não tem o código Audesp informado! Entre na opção \"Configurações Iniciais\" e informe o código Audesp "
           "da entidade!";
}

ContextoExecucao ExecucaoReenvioEntidade::contexto()
{
    ContextoExecucao c;
    // ano_ is the text taken by verifica(); if it is no number the exercise becomes 0 instead of
    // throwing, unlike the entity on the next line, which must be numeric.
    c.exercicio = StrToIntDef(ano_, 0);
    c.entidade = StrToInt(pedido_.entidade);
    c.entidadeAudesp = entidadeAudesp_;
    c.municipio = municipio_;
    // The form's position counts from 0 and the context's month from 1, so the closing period,
    // position 12, becomes month 13. The period text below is looked up with the unshifted
    // position.
    c.mes = pedido_.mes + 1;
    c.periodo = MesDoReenvioEntidade(pedido_.mes);
    c.conjunto = true;
    c.pastaSaida = pasta_;
    c.anoLayout = dm_.sessaoDoModulo().AnoLayout;
    c.hoje = dm_.sessaoDoModulo().Hoje();
    return c;
}

// The list of generated documents is not used: the reminder depends only on the entity label that
// came with the request.
void ExecucaoReenvioEntidade::aposSucesso(const std::vector<DocumentoGerado>&, PonteTela& ponte)
{
    ponte.mensagem("O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO AUDESP DA ENTIDADE " + pedido_.rotuloEntidade + "!!!", "",
                   TipoDialogo::mtInformation);
}

}  // namespace audesp
