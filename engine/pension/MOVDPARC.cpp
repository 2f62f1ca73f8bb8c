#include "pension/MOVDPARC.h"

#include <array>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "pension/TDMPrevidencia.h"

namespace audesp {
namespace {

struct ValorDoMovimento {
    const char* campo;
    const char* rotulo;
    const char* rotuloNoModulo = nullptr;  // the module's own wording, where it differs
};

constexpr std::array<ValorDoMovimento, 9> ValoresDoMovimento = {{
    {"SLDINICIAL", "Saldo Anterior (Principal)"},
    {"JUR_ATU_MON_ANT", "Juros e Atualização Monetária relativos ao Saldo Anterior"},
    {"TOTAPREV", "Valor Previsto no Quadrimestre (Principal)"},
    {"JUR_ATU_MON_PREV", "Juros e Atualização Monetária Previsto no Quadrimestre",
     "Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre"},
    {"TOTRECEB", "Valor Recebido no Quadrimestre (Principal)"},
    {"JUR_ATU_MON_REC", "Juros e Atualização Monetária Recebidos no Quadrimestre"},
    {"JUROS_MULTA_REC", "Juros e Multa em caso de Mora Recebidos no Quadrimestre"},
    {"SLDFINAL", "Saldo Final do Parcelamento no Quadrimestre (Principal)"},
    {"JUR_ATU_MON_SLD", "Juros e Atualização Monetária relativos ao Saldo do Parcelamento"},
}};

FalhaVerificacao Falha(std::string mensagem, const char* campo)
{
    return {std::move(mensagem), TabelaMOVDPARC, campo, {}};
}

std::optional<FalhaVerificacao> VerificaValor(const db::Dataset& m, const ValorDoMovimento& v, LadoDaVerificacao lado)
{
    const std::string rotulo = lado == LadoDaVerificacao::Modulo && v.rotuloNoModulo ? v.rotuloNoModulo : v.rotulo;
    if (CampoEmBranco(m, v.campo)) return Falha("\"" + rotulo + "\" deve ser informado!!!", v.campo);
    if (ValorEmCentavos(m, v.campo) < Decimal(0)) return Falha("\"" + rotulo + "\" informado é inválido!!!", v.campo);
    return std::nullopt;
}

std::optional<FalhaVerificacao> VerificaParcelasRecebidas(const db::Dataset& m, int parcelas)
{
    const Decimal recebido = ValorEmCentavos(m, "TOTRECEB");
    if (recebido > Decimal(0) && parcelas == 0)
        return Falha("Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!", "TOTRECEB");
    if (recebido.isZero() && parcelas > 0)
        return Falha("Foram informados parcelas de Recebimento, mais não foi informado o valor do Recebimento!!!",
                     "TOTRECEB");
    return std::nullopt;
}

bool EmEntrada(const db::Dataset& m)
{
    return m.state() == db::DatasetState::Insert || m.state() == db::DatasetState::Edit;
}

const char* PeriodoAnterior(std::string_view mesref)
{
    if (mesref == "08") return "04";
    if (mesref == "12") return "08";
    return nullptr;
}

// A value still 0 (or empty) takes the previous period's.
void CompletaSeZero(db::Dataset& m, const char* campo, const Decimal& anterior)
{
    if (ValorEmCentavos(m, campo).isZero()) m.field(campo).setDecimal(Arredonda(anterior, 2));
}

constexpr const char* ConsultaMovimentos =
    "SELECT M.*, C.CODAUDESP FROM ADP_MOVDPARC M JOIN ADP_CADDPARC C ON C.ID = M.IDCADPARC "
    "WHERE C.EMPRESA = :EMPRESA ORDER BY M.MESREF DESC, M.IDCADPARC";
constexpr const char* ConsultaParcelas = "select a.* from adp_movdparc_det a where a.id_movdparc = :id";
constexpr const char* ConsultaParcelamentos =
    "SELECT ID, CODAUDESP, DTPARC, OBS FROM ADP_CADDPARC WHERE EMPRESA = :EMPRESA ORDER BY CODAUDESP";
constexpr const char* ArquivoDeAjuda = "help_caddparc.html";

const TopicoDeAjuda TopicosDeAjuda[] = {
    {"MOVDPARC_MES",
     ArquivoDeAjuda,
     "Período de Referência",
     {"Quadrimestre ao qual os dados se referem: 1º Quadrimestre de 01/01 a 30/04, 2º Quadrimestre de 01/05 a "
      "31/08 e 3º Quadrimestre de 01/09 a 31/12."}},
    {"MOVDPARC_NUMPARC",
     ArquivoDeAjuda,
     "Número do Parcelamento",
     {"Identifica o parcelamento ao qual os dados se referem."}},
    {"MOVDPARC_SLDINI",
     ArquivoDeAjuda,
     "Saldo Anterior (Valor Principal)",
     {"Informado pelo ente no 1º Quadrimestre de 2021; a partir do 2º Quadrimestre o sistema traz o saldo final do "
      "quadrimestre anterior.",
      "Saldo ainda devido ao RPPS no início do 1º Quadrimestre (01/01/2021), somente o valor principal.",
      "Zero para o novo parcelamento firmado a partir de 2021, cujo total vai no valor total do novo parcelamento "
      "do cadastro."}},
    {"MOVDPARC_JUROATMON_ANT",
     ArquivoDeAjuda,
     "Juros e Atualização Monetária (relativo ao saldo anterior)",
     {"Informado no 1º Quadrimestre de 2021; a partir do 2º Quadrimestre o sistema traz os juros e a atualização "
      "relativos ao saldo final do quadrimestre anterior.",
      "Zero para o novo parcelamento firmado a partir de 2021."}},
    {"MOVDPARC_VLRPREV",
     ArquivoDeAjuda,
     "Valor Previsto para Recebimento no Quadrimestre (valor principal)",
     {"Total das parcelas previstas no quadrimestre, valor principal sem juros e atualização monetária."}},
    {"MOVDPARC_JUROSATMONETARIAPREV",
     ArquivoDeAjuda,
     "Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre",
     {"Juros e atualização monetária previstos sobre o principal das parcelas do quadrimestre."}},
    {"MOVDPARC_VLRRECEB",
     ArquivoDeAjuda,
     "Valor Recebido no Quadrimestre (valor principal)",
     {"O que o parcelamento arrecadou no quadrimestre, valor principal sem juros e atualização monetária."}},
    {"MOVDPARC_JUROSATMONETARIARECEBIDOS",
     ArquivoDeAjuda,
     "Juros e Atualização Monetária Recebidos no Quadrimestre",
     {"Juros e atualização monetária recebidos sobre as parcelas recebidas no quadrimestre."}},
    {"MOVDPARC_JUROSMULTAMORARECEBIDOS",
     ArquivoDeAjuda,
     "Juros e Multa em caso de Mora Recebidos no Quadrimestre",
     {"Juros e multas cobrados sobre as parcelas pagas em atraso no quadrimestre."}},
    {"MOVDPARC_SLDFINAL",
     ArquivoDeAjuda,
     "Saldo do Parcelamento no Final do Quadrimestre (valor principal)",
     {"O principal que o RPPS ainda tem a receber no final do quadrimestre."}},
    {"MOVDPARC_MULTAATMONETARIASALDOFINAL",
     ArquivoDeAjuda,
     "Juros e Atualização Monetária relativos ao Saldo do Parcelamento",
     {"A parte de juros e atualização monetária do saldo atualizado do parcelamento no final do quadrimestre."}},
    {"MOVDPARC_NUMEROPARCELAS",
     ArquivoDeAjuda,
     "Número das Parcelas Pagas no Quadrimestre",
     {"Os números das parcelas pagas no quadrimestre, por exemplo 34, 35, 36 e 37."}},
    {"MOVDPARC_OBS",
     ArquivoDeAjuda,
     "Observações",
     {"Campo opcional, para o RPPS informar alguma situação atípica que afete os dados do demonstrativo."}},
};

db::FieldDef Chave(const char* nome, db::FieldType tipo, bool chave)
{
    db::FieldDef d = db::FieldDef::of(nome, tipo);
    d.flags = {true, true, chave};
    return d;
}

db::FieldDef Calculado(const char* nome, int tamanho)
{
    db::FieldDef d = db::FieldDef::text(nome, tamanho);
    d.kind = db::FieldKind::Calculated;
    return d;
}

}  // namespace

std::optional<FalhaVerificacao> VerificaMovimentoParcelamento(const db::Dataset& movimento, LadoDaVerificacao lado,
                                                              int parcelas)
{
    if (CampoEmBranco(movimento, "MESREF")) return Falha("Período de envio deve ser informado!!!", "MESREF");
    if (CampoEmBranco(movimento, "IDCADPARC"))
        return Falha("\"Número do Parcelamento\" deve ser informado!!!", "IDCADPARC");
    for (const ValorDoMovimento& v : ValoresDoMovimento) {
        if (auto falha = VerificaValor(movimento, v, lado)) return falha;
        if (lado == LadoDaVerificacao::Modulo && std::string_view(v.campo) == "TOTRECEB")
            if (auto falha = VerificaParcelasRecebidas(movimento, parcelas)) return falha;
    }
    if (ObservacaoCurta(movimento.field("OBS").asText())) return Falha(MensagemObservacaoCurta, "OBS");
    return std::nullopt;
}

std::string ReferenciaDoPeriodo(std::string_view mesref)
{
    if (mesref == "04") return "1º QUADRIMESTRE";
    if (mesref == "08") return "2º QUADRIMESTRE";
    if (mesref.starts_with("12")) return "3º QUADRIMESTRE";
    return {};
}

bool BuscaValorSaldoInicial(db::Dataset& movimento, int exercicio, bool AAltera, const FonteDoSaldoInicial& fonte)
{
    if (!EmEntrada(movimento) || CampoEmBranco(movimento, "IDCADPARC")) return false;
    const int parcelamento = movimento.field("IDCADPARC").asInteger();
    const std::optional<int> ano = fonte.anoDoParcelamento(parcelamento);
    if (CampoEmBranco(movimento, "MESREF")) return true;
    const std::string mesref = Trim(movimento.field("MESREF").asText());
    const std::optional<int> periodo = InteiroDigitado(mesref);
    if (ano && *ano >= exercicio && periodo && *periodo <= 4) {
        movimento.field("SLDINICIAL").setDecimal(Decimal(0));
        movimento.field("JUR_ATU_MON_ANT").setDecimal(Decimal(0));
        return false;
    }
    if (mesref == "04" || !AAltera) return true;
    const char* anterior = PeriodoAnterior(mesref);
    if (!anterior) return true;
    if (const auto saldo = fonte.movimentoDoPeriodo(anterior, parcelamento)) {
        CompletaSeZero(movimento, "SLDINICIAL", saldo->sldFinal);
        CompletaSeZero(movimento, "JUR_ATU_MON_ANT", saldo->jurosSaldo);
    }
    return true;
}

std::optional<int> InteiroDigitado(std::string_view texto)
{
    int n = 0;
    if (!TryStrToInt(Trim(texto), n)) return std::nullopt;
    return n;
}

}  // namespace audesp

namespace audesp {

FamiliaMOVDPARC::FamiliaMOVDPARC(TDMPrevidencia& modulo)
    : FamiliaPrevidencia(modulo, "CdsMovDParc", TabelaMOVDPARC, "PK_ADP_MOVDPARC", ConsultaMovimentos),
      CdsMovDParc_Det("CdsMovDParc_Det"), CdsLNumParc("CdsLNumParc")
{
    Cds.setFieldDefs({Chave("ID", db::FieldType::Int32, true), Chave("PK_ADP_MOVDPARC", db::FieldType::Int64, true),
                      Calculado("REFERENCIA", 15)});
    Cds.onCalcFields = [](db::Dataset& ds) {
        ds.field("REFERENCIA").setText(ReferenciaDoPeriodo(Trim(ds.field("MESREF").asText())));
    };
    auto entidade = Cds.beforeOpen;
    Cds.beforeOpen = [this, entidade](db::Dataset& ds) {
        entidade(ds);
        CdsLNumParc.close();
        CdsLNumParc.open();
    };
    Cds.afterOpen = [this](db::Dataset&) { reabreParcelas(true); };
    Cds.afterScroll = [this](db::Dataset&) { reabreParcelas(false); };
    // A new movement starts without instalments: its list is not the one of the row it was added on.
    Cds.afterInsert = [this](db::Dataset&) { reabreParcelas(false); };
    // The movement's ID comes from its sequence as the row is sent; its instalments follow it.
    auto chave = Cds.beforeUpdateRecord;
    Cds.beforeUpdateRecord = [this, chave](db::Dataset& linha, db::UpdateKind tipo, bool& aplicado) {
        chave(linha, tipo, aplicado);
        db::Field& id = linha.field("ID");
        if (tipo == db::UpdateKind::Insert && (id.isNull() || id.asInt64() <= 0))
            id.setInteger(this->modulo().Conexao().genId("GEN_ADP_MOVDPARC"));
        FPK_Antiga = id.asInteger();
        FPK_Nova = linha.field("PK_ADP_MOVDPARC").asInt64();
    };
    preparaParcelas();

    CdsLNumParc.setConnection(&modulo.Conexao());
    CdsLNumParc.setCommandText(ConsultaParcelamentos);
    CdsLNumParc.setFieldDefs({Calculado("PARC", 550)});
    CdsLNumParc.beforeOpen = [this](db::Dataset& ds) {
        ds.params().set("EMPRESA", std::int64_t{this->modulo().AEmpresa});
    };
    CdsLNumParc.onCalcFields = [](db::Dataset& ds) {
        const db::Field& data = ds.field("DTPARC");
        ds.field("PARC").setText(LegendaDoParcelamento(ds.field("CODAUDESP").asInteger(),
                                                       data.isNull() ? std::nullopt : std::optional(data.asDate()),
                                                       ds.field("OBS").asText()));
    };
}

void FamiliaMOVDPARC::preparaParcelas()
{
    db::TClientDataSet& det = CdsMovDParc_Det;
    det.setConnection(&modulo().Conexao());
    det.setContext(modulo().DM().ContextoDataSet());
    det.setCommandText(ConsultaParcelas);
    det.setUpdateTableName(TabelaMOVDPARC_DET);
    det.setFieldDefs({Chave("ID", db::FieldType::Int32, true), Chave("ID_MOVDPARC", db::FieldType::Int32, false)});
    det.setIndexFieldNames("NPARC");
    preparaEnvio(det, TabelaMOVDPARC_DET, "PK_ADP_MOVDPARC_DET");
    auto chave = det.beforeUpdateRecord;
    det.beforeUpdateRecord = [this, chave](db::Dataset& linha, db::UpdateKind tipo, bool& aplicado) {
        chave(linha, tipo, aplicado);
        if (tipo != db::UpdateKind::Insert) return;
        db::Field& id = linha.field("ID");
        if (id.isNull() || id.asInt64() <= 0) id.setInteger(this->modulo().Conexao().genId("GEN_ADP_MOVDPARC_DET"));
        linha.field("ID_MOVDPARC").setInteger(FPK_Antiga);
        linha.field("FK_ADP_MOVDPARC").setInteger(FPK_Nova);
    };
}

// The list follows the current movement; while a save sends the rows, and while the movement that
// owns the pending instalments stays current, it is left as it is.
void FamiliaMOVDPARC::reabreParcelas(bool sempre)
{
    if (aplicando_) return;
    const db::Field* idField = Cds.active() ? Cds.findField("ID") : nullptr;
    const int id = !idField || Cds.isEmpty() || idField->isNull() ? 0 : idField->asInteger();
    if (!sempre && CdsMovDParc_Det.active() && idDasParcelas_ == id) return;
    CdsMovDParc_Det.close();
    CdsMovDParc_Det.params() = db::Params{{"id", std::int64_t{id}}};
    CdsMovDParc_Det.open();
    idDasParcelas_ = id;
}

void FamiliaMOVDPARC::valoresIniciais()
{
    Cds.field("ID").setInteger(0);
    Cds.field("CODAUDESP").setInteger(0);
}

std::optional<std::string> FamiliaMOVDPARC::verifica()
{
    const int parcelas = CdsMovDParc_Det.active() ? CdsMovDParc_Det.recordCount() : 0;
    const auto falha = VerificaMovimentoParcelamento(Cds, LadoDaVerificacao::Modulo, parcelas);
    if (!falha) return std::nullopt;
    return falha->mensagem;
}

int FamiliaMOVDPARC::aplica()
{
    struct Aplicando {
        bool& marca;
        explicit Aplicando(bool& m) : marca(m) { marca = true; }
        ~Aplicando() { marca = false; }
    } aplicando(aplicando_);
    db::TClientDataSet& det = CdsMovDParc_Det;
    if (det.state() == db::DatasetState::Edit || det.state() == db::DatasetState::Insert) det.post();
    FPK_Antiga = Cds.isEmpty() ? 0 : Cds.field("ID").asInteger();
    FPK_Nova = Cds.isEmpty() ? 0 : Cds.field("PK_ADP_MOVDPARC").asInt64();
    const int recusados = Cds.changeCount() > 0 ? Cds.applyUpdates(-1) : 0;
    if (recusados > 0) return recusados;
    return det.changeCount() > 0 ? det.applyUpdates(-1) : 0;
}

ResultadoOperacao FamiliaMOVDPARC::Excluir()
{
    ResultadoOperacao r = FamiliaPrevidencia::Excluir();
    try {
        reabreParcelas(true);
    } catch (const std::exception& e) {
        if (r.ok) r = ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
    return r;
}

ResultadoOperacao FamiliaMOVDPARC::Cancelar()
{
    try {
        for (db::Dataset* ds : {static_cast<db::Dataset*>(&Cds), static_cast<db::Dataset*>(&CdsMovDParc_Det)})
            if (ds->state() == db::DatasetState::Edit || ds->state() == db::DatasetState::Insert) ds->cancel();
        modulo().DesfazTransacao();
        Reabre();
        return ResultadoOperacao::Feito();
    } catch (const std::exception& e) {
        return ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
}

ResultadoOperacao FamiliaMOVDPARC::InserirParcela(int FParcela)
{
    try {
        db::TClientDataSet& det = CdsMovDParc_Det;
        if (FParcela <= 0) return ResultadoOperacao::Aviso("Número da Parcela informada é inválido!!!");
        if (det.locate("NPARC", db::Value{std::int64_t{FParcela}})) return ResultadoOperacao::Feito();
        det.append();
        det.field("ID").setInteger(0);
        det.field("ID_MOVDPARC")
            .setInteger(Cds.isEmpty() || Cds.field("ID").isNull() ? 0 : Cds.field("ID").asInteger());
        det.field("NPARC").setInteger(FParcela);
        det.post();
        return ResultadoOperacao::Feito();
    } catch (const std::exception& e) {
        return ResultadoOperacao::Erro(std::string("Erro ao inserir a Parcela!!!") + e.what());
    }
}

ResultadoOperacao FamiliaMOVDPARC::ExcluirParcela()
{
    try {
        if (!CdsMovDParc_Det.active() || CdsMovDParc_Det.isEmpty())
            return ResultadoOperacao::Aviso("Não há registros para excluir!!!");
        CdsMovDParc_Det.remove();
        return ResultadoOperacao::Feito();
    } catch (const std::exception& e) {
        return ResultadoOperacao::Erro(std::string("Erro ao excluir a Parcela!!!") + e.what());
    }
}

std::optional<int> FamiliaMOVDPARC::anoDoParcelamento(int idcadparc)
{
    if (!modulo().ExisteNoAux("select extract(year from dtparc) anoparc from adp_caddparc where id = :ID",
                              db::Params{{"ID", std::int64_t{idcadparc}}}))
        return std::nullopt;
    const db::Field& ano = modulo().CdsAux.field("ANOPARC");
    if (ano.isNull()) return std::nullopt;
    return ano.asInteger();
}

std::optional<SaldoDoPeriodo> FamiliaMOVDPARC::movimentoDoPeriodo(std::string_view mesref, int idcadparc)
{
    if (!modulo().ExisteNoAux(
            "SELECT SLDFINAL, JUR_ATU_MON_SLD FROM ADP_MOVDPARC WHERE MESREF = :MESREF AND IDCADPARC = :ID",
            db::Params{{"MESREF", std::string(mesref)}, {"ID", std::int64_t{idcadparc}}}))
        return std::nullopt;
    const db::TClientDataSet& aux = modulo().CdsAux;
    auto valor = [&aux](const char* campo) {
        return aux.field(campo).isNull() ? Decimal(0) : aux.field(campo).asDecimal();
    };
    return SaldoDoPeriodo{valor("SLDFINAL"), valor("JUR_ATU_MON_SLD")};
}

bool FamiliaMOVDPARC::BuscaValorSaldoInicial(bool AAltera)
{
    try {
        const FonteDoSaldoInicial fonte{
            [this](int id) { return anoDoParcelamento(id); },
            [this](std::string_view mesref, int id) { return movimentoDoPeriodo(mesref, id); }};
        return audesp::BuscaValorSaldoInicial(Cds, StrToIntDef(modulo().RetornaExercicio(), 0), AAltera, fonte);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Erro: ") + e.what());
    }
}

std::string FamiliaMOVDPARC::Ajuda(std::string_view ATipo)
{
    return modulo().PaginaDeAjuda(TopicosDeAjuda, ATipo, ArquivoDeAjuda);
}

}  // namespace audesp
