/*
 * Selects the suppliers to report, writes each into the registration XML and maintains the stored
 * supplier table. consulta supplies the rows and escreve turns each into either a generic
 * registration or a creditor, passing a per-record helper through the steps for identification,
 * name and address. Data problems go to the memo while the record is still written, and the
 * helper's flag then decides the status given to the data module. Loaded rows take a separate path
 * that copies their values without these checks. The two free functions at the end work directly
 * on DESFOR through query objects shared in TdmMensais.
 */
#include "monthly/cadastros/Fornecedores.h"

#include <array>
#include <utility>

#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/Identificacoes.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

const char* const NaoDefinido = "Nao definido";

// The document types that a client loading entity files reports as generic registrations.
bool tipoGenerico(const std::string& codtip)
{
    // The comparison is exact, so the caller trims CODTIP first; type 03, which can be a foreign
    // supplier, is not in the list and goes out as a creditor.
    static constexpr std::array<std::string_view, 6> Tipos = {"04", "05", "06", "07", "08", "09"};
    for (std::string_view t : Tipos)
        if (codtip == t) return true;
    return false;
}

// One supplier record while it is written: its error marks the kind too.
class Registro {
public:
    Registro(ContextoCadastros& ctx, db::Dataset& dados) : ctx_(ctx), dados_(dados) {}
    std::string texto(std::string_view nome) const { return campo::texto(dados_, nome); }
    void erro(const std::string& linha)
    {
        ctx_.erroNoMemo(linha);
        // Goes only from false to true: one error is enough to mark the record, and a later valid
        // part does not clear it. escreve makes a new Registro for each record, so nothing carries
        // over.
        comErro = true;
    }
    bool comErro = false;

private:
    ContextoCadastros& ctx_;
    db::Dataset& dados_;
};

// The digit count of INSMF alone picks the kind: up to 9 digits give a special identification, 10
// to 13 a CPF, 14 or more a CNPJ. Punctuation is removed first, so a masked document with 11
// digits is still a CPF.
void identificaCredor(Registro& r, cad::IXMLIdentificacaoIndividual_t_gen id, bool estrangeiro)
{
    const std::string documento = SoNumeros(r.texto("INSMF"));
    const std::string codigo = r.texto("CODIF");
    const std::string nome = r.texto("NOME");
    if (documento.size() < 10) {
        // A domestic supplier without a usable document is not an error: the digits of its own
        // code identify it under type 03.
        if (!estrangeiro) {
            Identifica(id->GetIdentificacaoEspecial(), "03", SoNumeros(codigo));
            return;
        }
        const std::string estrangeiroDoc = r.texto("ESTRANGEIRO_DOC");
        Identifica(id->GetIdentificacaoEspecial(), "10", estrangeiroDoc);
        if (!NumeroEspecialAceito(estrangeiroDoc))
            r.erro("ERRO:CADASTRO FORNECEDOR - DOCUMENTO ESTRANGEIRO INVÁLIDO(" + estrangeiroDoc + ") COD:" + codigo +
                   " NOME:" + nome + SoDigitosNoDocumentoEstrangeiro);
        return;
    }
    if (documento.size() > 13) {
        Identifica(id->GetCNPJ(), "01", PreencheZeros(14, documento));
        if (documento.size() != 14)
            r.erro("ERRO:CADASTRO FORNECEDOR - CNPJ INVÁLIDO(" + documento + ") COD:" + codigo + " NOME:" + nome);
    } else {
        Identifica(id->GetCPF(), "02", PreencheZeros(11, documento));
        if (documento.size() != 11)
            r.erro("ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(" + documento + ") COD:" + codigo + " NOME:" + nome);
    }
}

std::string nomeDoFornecedor(Registro& r)
{
    const std::string nome = Maiusculas(SemAcentos(r.texto("NOME"), 100));
    if (ContaCaracteres(nome) < 5)
        r.erro("ERRO:CADASTRO FORNECEDOR - NOME NÃO PODE TER MENOS DE CINCO CARACTERES - COD:" + r.texto("CODIF") +
               " - NOME:" + nome);
    return nome;
}

void endereco(Registro& r, TdmMensais& dm, cad::IXMLEndereco_t_gen e)
{
    const std::string codigo = r.texto("CODIF");
    const std::string rua = SemAcentos(r.texto("ENDER"));
    if (Trim(rua).empty()) {
        e->SetLogradouro(NaoDefinido);
    } else {
        // The house number counts towards the five-character minimum: RUA with number 10 is
        // measured as RUA 10, six characters, and passes.
        const std::string logradouro = rua + " " + SemAcentos(r.texto("NUMERO"));
        e->SetLogradouro(logradouro);
        if (ContaCaracteres(logradouro) < 5)
            r.erro("ERRO:CADASTRO FORNECEDOR - LOGRADOURO NÃO PODE TER MENOS DE CINCO CARACTERES - COD:" + codigo +
                   " - LOGRADOURO:" + SemAcentos(r.texto("ENDER"), 100));
    }
    const std::string bairro = SemAcentos(r.texto("BAIRRO"));
    if (Trim(bairro).empty()) {
        e->SetBairro(NaoDefinido);
    } else {
        e->SetBairro(bairro);
        if (ContaCaracteres(bairro) < 3)
            r.erro("ERRO:CADASTRO FORNECEDOR - BAIRRO NÃO PODE TER MENOS DE TRÊS CARACTERES - COD:" + codigo +
                   " - BAIRRO:" + SemAcentos(r.texto("BAIRRO"), 100));
    }
    const std::string cidade = SemAcentos(r.texto("CEPCI"));
    e->SetCidade(Trim(cidade).empty() ? std::string(NaoDefinido) : cidade);

    // The state goes through dm.UF, a field of the shared data module that outlives this call. An
    // invalid state is reported and SetUF is not called, unlike the blank parts above, which get a
    // filler text.
    dm.UF = r.texto("UF");
    if (VALIDA_UF(dm.UF))
        e->SetUF(dm.UF);
    else
        r.erro("ERRO: MÓDULO CONTAS- FORNECEDOR - " + codigo + " " + r.texto("NOME") + "->ERRO: ESTADO INVÁLIDO->" +
               r.texto("UF"));
    std::string cep = r.texto("CEP");
    // An invalid postcode is replaced by zeros without a memo line, so it does not affect the
    // record's status.
    e->SetCEP(Valida_CEP(cep) ? cep : std::string("00000-000"));
}

std::int64_t quantos(TSQLQuery& q, const std::string& sql)
{
    // The query object is shared, so it is closed and its parameters emptied before the new
    // command; the SQL must name its count Q. Closing it again leaves it ready for the next
    // caller.
    q.close();
    q.setCommandText(sql);
    q.params() = {};
    q.open();
    const std::int64_t n = q.field("Q").asInt64();
    q.close();
    return n;
}

}  // namespace

std::string Fornecedores::consulta(ContextoCadastros& ctx, db::Params& params)
{
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return "SELECT DESFOR.* FROM DESFOR WHERE TRIM(DESFOR.REENVIO) = :REENVIO ORDER BY DESFOR.CODIF";
    }
    // INICIO and FIM are tested against the earliest diary date of each supplier, not against
    // every entry: one first named on 10 March is selected for March and not again in April. The
    // inner join drops suppliers the diary never names.
    ctx.parametrosDoPeriodo(params);
    // The first entry naming each supplier in the diary, from one pass over it.
    return "SELECT DESFOR.* FROM DESFOR INNER JOIN (SELECT CONDIA_TCE.CODIF, MIN(CONDIA_TCE.DATAE) PRIMEIRO FROM "
           "CONDIA_TCE WHERE CONDIA_TCE.CODIF IS NOT NULL GROUP BY CONDIA_TCE.CODIF) USO ON USO.CODIF = DESFOR.CODIF "
           "WHERE USO.PRIMEIRO BETWEEN :INICIO AND :FIM ORDER BY DESFOR.CODIF";
}

void Fornecedores::escreve(ContextoCadastros& ctx, db::Dataset& dados)
{
    TdmMensais& dm = ctx.dm;
    Registro r(ctx, dados);
    const std::string codtip = Trim(r.texto("CODTIP"));
    const bool estrangeiro = codtip == "03" && Trim(r.texto("ESTRANGEIRO")) == "S";

    if (!estrangeiro && ctx.execucao.mensal.carregaXml && tipoGenerico(codtip)) {
        cad::IXMLInscricaoGenerica_t item = ctx.lista()->GetInscricaoGenerica()->Add();
        const std::string documento = SoNumeros(r.texto("INSMF"));
        Identifica(item->GetInscricaoGenerica(), r.texto("CODTIP"),
                   documento.size() < 10 ? SoNumeros(r.texto("CODIF")) : documento);
        item->SetNome(nomeDoFornecedor(r));
        item->SetOperacaoCadastro(ctx.operacao(dados));
    } else {
        cad::IXMLCredor_t item = ctx.lista()->GetCredorFornecedorDevedor()->Add();
        identificaCredor(r, item->GetIdentificacao(), estrangeiro);
        item->SetNome(nomeDoFornecedor(r));
        endereco(r, dm, item->GetEndereco());
        item->SetFornecimento(SemAcentos(r.texto("NOME")));
        item->SetOperacaoCadastro(ctx.operacao(dados));
    }
    dm.alteraStatusXML(static_cast<int>(r.comErro ? StatusArquivo::Erro : StatusArquivo::Concluido));
}

namespace {

// A loaded generic registration, values as loaded.
void escreveInscricaoGenericaCarregada(ContextoCadastros& ctx, db::Dataset& linha)
{
    cad::IXMLInscricaoGenerica_t item = ctx.lista()->GetInscricaoGenerica()->Add();
    Identifica(item->GetInscricaoGenerica(), campo::texto(linha, "TIPO"), campo::texto(linha, "NUMERO"));
    item->SetNome(campo::texto(linha, "NOME"));
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

}  // namespace

void Fornecedores::escreveOutroCarregado(ContextoCadastros& ctx, const std::string&, db::Dataset& linha)
{
    escreveInscricaoGenericaCarregada(ctx, linha);
}

void Fornecedores::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    const std::string tipo = campo::texto(linha, "TIPO");
    const std::string numero = campo::texto(linha, "NUMERO");
    // Type 09 rows in the creditor table are redirected to the generic list; 04 to 08 stay
    // creditors here, with a special identification under their own type.
    if (tipo == "09") {
        escreveInscricaoGenericaCarregada(ctx, linha);
        return;
    }
    cad::IXMLCredor_t item = ctx.lista()->GetCredorFornecedorDevedor()->Add();
    cad::IXMLIdentificacaoIndividual_t_gen id = item->GetIdentificacao();
    if (tipo == "01")
        Identifica(id->GetCNPJ(), "01", numero);
    else if (tipo == "02")
        Identifica(id->GetCPF(), "02", numero);
    else
        Identifica(id->GetIdentificacaoEspecial(), tipo, numero);
    item->SetNome(campo::texto(linha, "NOME"));
    // The address is written with its first filled part; an address without any is left out.
    using Parte = void (cad::TXMLEndereco_t_gen::*)(std::string_view);
    const std::pair<const char*, Parte> partes[] = {{"LOGRADOURO", &cad::TXMLEndereco_t_gen::SetLogradouro},
                                                    {"BAIRRO", &cad::TXMLEndereco_t_gen::SetBairro},
                                                    {"CIDADE", &cad::TXMLEndereco_t_gen::SetCidade},
                                                    {"UF", &cad::TXMLEndereco_t_gen::SetUF},
                                                    {"CEP", &cad::TXMLEndereco_t_gen::SetCEP}};
    // Stays null until a part has a value, which delays the GetEndereco call; a row with only CEP
    // therefore gets an address holding just that.
    cad::IXMLEndereco_t_gen endereco;
    for (const auto& [coluna, define] : partes) {
        const std::string valor = campo::texto(linha, coluna);
        if (Trim(valor).empty()) continue;
        if (!endereco) endereco = item->GetEndereco();
        ((*endereco).*define)(valor);
    }
    const std::string fornecimento = campo::texto(linha, "FORNECIMENTO");
    if (!Trim(fornecimento).empty()) item->SetFornecimento(fornecimento);
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

void CORRIGE_DOCUMENTOS_FORNECEDORES(TdmMensais& dm)
{
    db::TClientDataSet& fornecedores = dm.cds.qrAux;
    fornecedores.close();
    // qrAux is a shared dataset: a filter or index left by earlier use could hide rows or name
    // columns this query does not select.
    fornecedores.setFiltered(false);
    fornecedores.setIndexFieldNames("");
    fornecedores.setCommandText("SELECT CODIF,INSMF FROM DESFOR");
    fornecedores.params() = {};
    fornecedores.open();
    for (fornecedores.first(); !fornecedores.eof(); fornecedores.next()) {
        const db::Field& documento = fornecedores.field("INSMF");
        const auto formatado = FormataCpfCnpj(documento.asText());
        // Skips documents that FormataCpfCnpj does not format and those already stored in that
        // form, so a corrected row is not written again.
        if (!formatado || (!documento.isNull() && documento.asText() == *formatado)) continue;
        fornecedores.edit();
        fornecedores.field("INSMF").setText(*formatado);
        fornecedores.post();
        fornecedores.applyUpdates(-1);
    }
    fornecedores.close();
}

void EliminaFornecedoresSemNome(ContextoCadastros& ctx)
{
    TdmMensais& dm = ctx.dm;
    TSQLQuery& q = dm.query.qrAtualiza;
    if (quantos(q, "SELECT COUNT(DESFOR.CODIF) Q FROM DESFOR WHERE  (NOME='' OR NOME IS NULL)") == 0) return;
    // The left join keeps suppliers without commitments as one row with a null PKEMP, so each
    // unused one counts once. Only commitments are looked at here; the deletion also spares
    // suppliers named in FCADORC or CADPAT, so if 2 of 5 counted are named there, 3 are deleted.
    const std::int64_t semUso =
        quantos(q, "SELECT COUNT(DESFOR.CODIF) Q FROM DESFOR LEFT JOIN DESPES ON "
                   "DESFOR.CODIF=DESPES.CODIF WHERE PKEMP IS NULL AND (NOME='' OR NOME IS NULL)");
    if (semUso == 0) return;
    if (dm.PerguntaDialog(
            "Foram encontrados no cadastro de fornecedores " + std::to_string(semUso) +
                " fornecedores sem nome. Esses fornecedores não estão sendo utilizados na contabilidade e "
                "podem ocasionar erros na geração do arquivo XML.Deseja que o sistema elimine-os?",
            "Atenção") != ResultadoModal::mrYes)
        return;
    // NOT EXISTS rather than NOT IN: a commitment, quotation or asset without a supplier must not
    // keep every unnamed supplier alive.
    q.close();
    q.setCommandText("DELETE FROM DESFOR WHERE NOT EXISTS (SELECT 1 FROM DESPES WHERE DESPES.CODIF = DESFOR.CODIF) "
                     "AND NOT EXISTS (SELECT 1 FROM FCADORC WHERE FCADORC.CODIF = DESFOR.CODIF) AND NOT EXISTS "
                     "(SELECT 1 FROM CADPAT WHERE CADPAT.CODIF = DESFOR.CODIF) AND (NOME='' or NOME IS NULL)");
    q.params() = {};
    q.ExecSQL();
}

}  // namespace audesp
