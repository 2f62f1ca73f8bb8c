#include "procurement/GeraLicRegSim.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "xml/AUDESP4_LIC_REG_SIM_2017_A.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_SIM_2017_A;

const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";

std::string texto(const db::Field& campo) { return campo.isNull() ? std::string() : campo.asText(); }
bool presente(const db::Field& campo) { return !Trim(texto(campo)).empty(); }

// The supplier document of a quotation row, a bidder or a partner, and its kind.
struct Documento {
    std::string numero;
    enum class Tipo { CPF, CNPJ, Outro } tipo;
};

class Registro {
public:
    explicit Registro(PreenchimentoLicitacao& r) : r_(r), bid_(r.principal()) {}

    void preenche();

private:
    const db::Field& c(std::string_view nome) { return bid_.field(nome); }
    std::string t(std::string_view nome) { return texto(c(nome)); }
    void log(const std::string& mensagem) { r_.log(mensagem); }
    int numlic() { return c("NUMLIC").asInteger(); }

    // A text taken unchanged when present, else "0" and the message.
    std::string textoOuZero(std::string_view coluna, const std::string& mensagem)
    {
        if (presente(c(coluna))) return t(coluna);
        log(mensagem);
        return "0";
    }
    std::int32_t inteiro(const db::Field& campo, const std::string& mensagem)
    {
        if (auto valor = InteiroDosDigitos(texto(campo))) return static_cast<std::int32_t>(*valor);
        log(mensagem);
        return 0;
    }
    std::string data(const db::Field& campo, const std::string& mensagem)
    {
        if (!campo.isNull()) return campo.asDate().toISO();
        log(mensagem);
        return "0001-01-01";
    }
    std::string simNao(const db::Field& campo, const std::string& mensagem)
    {
        const std::string valor = SimNao(texto(campo));
        if (!valor.empty()) return valor;
        log(mensagem);
        return "N";
    }

    void identificacao(lic::IXMLRegistroPrecosSim_t& e);
    std::int32_t validade();
    void objeto(lic::IXMLRegistroPrecosSim_t& e);
    template <class Bloco>
    void compras(Bloco& bloco, bool ti);
    void obras(lic::IXMLObrasServicosEngenharia_t obra);
    std::string tipoJulgamento();
    template <class Classificacao>
    void classificacao(Classificacao cls, const db::TClientDataSet& linha);
    void itensCompostos(lic::IXMLLoteNaoObra_t_tag lote, const std::string& tipoLic, int itemp, bool cotado);
    template <class Orcamento>
    void orcamento(Orcamento o, const Documento& doc, const std::string& valor, const std::string& quantidade,
                   const std::string& unidade, const db::Value& dataOrcamento);
    template <class Lote>
    void cabecalhoDoLote(Lote lote, const db::TClientDataSet& lotes);
    void tiposDeObra(lic::IXMLTipoObraServicoEng_t_tag tipos, int itemp);
    void localizacoes(lic::IXMLLoteObra_t_tag lote, int itemp);
    void cotacoesDaObra(lic::IXMLLoteObra_t_tag lote, const std::string& tipoLic, int itemp);
    void recursos(lic::IXMLRegistroPrecosSim_t& e);
    void lrf(lic::IXMLRegistroPrecosSim_t& e);
    void licitantes(lic::IXMLRegistroPrecosSim_t& e);
    template <class Licitante>
    void socios(Licitante licitante, const std::string& codif);
    template <class Licitante>
    void lotesDoLicitante(Licitante licitante, int codif);
    Documento documento(const db::TClientDataSet& linha, const std::string& codigo);

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& bid_;
};

Documento Registro::documento(const db::TClientDataSet& linha, const std::string& codigo)
{
    const std::string codtip = Trim(texto(linha.field("CODTIP")));
    const Documento::Tipo tipo =
        codtip == "02" ? Documento::Tipo::CPF : codtip == "01" ? Documento::Tipo::CNPJ : Documento::Tipo::Outro;
    const auto numero = InteiroDosDigitos(codtip);
    if (numero && (*numero == 1 || *numero == 2)) return {texto(linha.field("AUDESP_NUMERO")), tipo};
    const std::string inicio = "Licitação: Rever o cadastro do fornecedor com código \"" + codigo + "\"";
    if (Trim(texto(linha.field("ESTRANGEIRO"))) != "S") {
        log(inicio + ", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: ");
        return {"0", tipo};
    }
    if (presente(linha.field("ESTRANGEIRO_DOC"))) return {texto(linha.field("ESTRANGEIRO_DOC")), tipo};
    log(inicio + ", não informado o \"Documento Estrangeiro\" para o Processo Licitatório: ");
    return {"0", tipo};
}

std::int32_t Registro::validade()
{
    const std::string mensagem = "Licitação: O \"Prazo de validade do Registro de Preços\"" + Vazio;
    const std::string fim = Trim(t("DISCR10"));
    if (c("DtAtaRegPreco").isNull() || fim.empty()) {
        log(mensagem);
        return 0;
    }
    Date ate;
    if (!Date::tryParse(SubstituiTodos(fim, "/", "."), ate)) {
        log("Licitação: O \"Prazo de validade do Registro de Preços\" (" + fim +
            ") não é uma data válida para o Processo Licitatório: ");
        return 0;
    }
    const Date de = c("DtAtaRegPreco").asDate();
    return (ate.year() - de.year()) * 12 + (ate.month() - de.month());
}

void Registro::identificacao(lic::IXMLRegistroPrecosSim_t& e)
{
    e->SetLicitacaoPossuiParticipantes(t("LicitacaoPossuiParticipantes"));
    if (auto codigo = InteiroDosDigitos(t("CodigoLicitacao"))) {
        e->SetCodigoLicitacao(*codigo);
        r_.ponte().alteraStatus(StatusArquivo::Concluido);
    } else {
        e->SetCodigoLicitacao(0);
        log("Licitação: O \"Código da Licitação do Tribunal\"" + Vazio);
    }
    const std::string processo = Trim(t("NumeroProcessoAdm"));
    if (processo.empty()) {
        e->SetNumeroProcessoAdm("0");
        log("Licitação: O \"Número do Processo Administrativo\"" + Vazio);
    } else if (DigitosDe(processo) != processo || processo.size() > 8) {
        e->SetNumeroProcessoAdm("0");
        log("Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 "
            "dígitos para o Processo Licitatório: ");
    } else {
        e->SetNumeroProcessoAdm(t("NumeroProcessoAdm"));
    }
    e->SetAnoProcessoAdm(inteiro(c("AnoProcessoAdm"), "Licitação: O \"Ano do Processo Administrativo\"" + Vazio));
    e->SetNumAtaRegPreco(inteiro(c("NumAtaRegPreco"), "Licitação: O \"Número Controle Ata\"" + Vazio));
    e->SetDtAtaRegPreco(data(c("DtAtaRegPreco"), "Licitação: A \"Data de Homologação\"" + Vazio));
    e->SetNomeDetentor(textoOuZero("NomeDetentor", "Licitação: O \"Nome do Órgão Detentor\"" + Vazio));
    e->SetNumeroLicitacao(textoOuZero("NumeroLicitacao", "Licitação: O \"Número da Modalidade\"" + Vazio));
    e->SetDtAutorizacao(data(c("DtAutorizacao"), "Licitação: A \"Data da Autorização\"" + Vazio));
    e->SetValidade(validade());
    const int lotes = c("QuantidadeLotes").isNull() ? 0 : c("QuantidadeLotes").asInteger();
    if (lotes >= 1) {
        e->SetQuantidadeLotes(lotes);
    } else {
        e->SetQuantidadeLotes(0);
        log("Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: ");
    }
    e->SetDescricaoObjeto(textoOuZero("DescricaoObjeto", "Licitação: O \"Objeto\"" + Vazio));
    e->SetJustificativaContratacao(
        textoOuZero("JustificativaContratacao", "Licitação: A \"Justificativa para Contratação\"" + Vazio));
    e->SetSubcontratacao(t("Subcontratacao"));
}

void Registro::objeto(lic::IXMLRegistroPrecosSim_t& e)
{
    const std::string compra = Trim(t("COMPRA"));
    if (compra == "COMPRASERVICOS") {
        auto bloco = e->GetComprasServicos();
        compras(bloco, false);
    } else if (compra == "COMPRASERVICOSTI") {
        auto bloco = e->GetComprasServicosTI();
        compras(bloco, true);
    } else if (compra == "OBRA") {
        obras(e->GetObrasServicosEngenharia());
    } else if (compra.empty()) {
        log("Licitação: O \"Tipo de Objeto\"" + Vazio);
    }
}

std::string Registro::tipoJulgamento()
{
    db::TClientDataSet& aux2 = r_.aux2();
    r_.abre(aux2, TAUDESP_LicSQL::sql_tipoLic(numlic()));
    return aux2.isEmpty() ? std::string() : Trim(texto(aux2.field("TIPOLIC")));
}

template <class Classificacao>
void Registro::classificacao(Classificacao cls, const db::TClientDataSet& linha)
{
    cls->SetTipoClassificacaoEconomica(2);
    if (Trim(texto(linha.field("EXTRA"))) != "S") {
        const std::string elemento = Trim(texto(linha.field("ElementoEconomico")));
        if (elemento.empty()) {
            cls->SetCodigoClassificacaoEconomica("0");
            log("Licitação: A \"Classificação das Fichas da Despesa\" do Lote / Item" + Vazio);
        } else {
            cls->SetCodigoClassificacaoEconomica(elemento);
        }
        return;
    }
    auto outros = cls->GetClassificacaoEconomicaOutros();
    outros->SetCodigoClassificacaoEconomicaOutros("88888888");
    const std::string descricao =
        Trim(Trim(texto(linha.field("FICHA_EXTRA"))) + "- " + Trim(texto(linha.field("DESCRICAO_EXTRA"))));
    outros->SetDescricaoClassificacaoEconomicaOutros(Trim(PrimeirosCaracteres(descricao, 250)));
}

template <class Bloco>
void Registro::compras(Bloco& bloco, bool ti)
{
    const std::int32_t objeto = inteiro(c("ObjetoLicitacao"), "Licitação: O \"Objeto da licitação\"" + Vazio);
    if constexpr (std::is_same_v<Bloco, lic::IXMLComprasServicosTI_t>) {
        bloco->SetObjetoLicitacaoTI(objeto);
        const std::string inicio = "Licitação: \"Compras e Serviços de TI - ";
        bloco->SetFinalidadeEquipamento(simNao(c("FinalidadeEquipamento"), inicio + "No pedido de compra, consta a finalidade da aquisição dos equipamentos\"" + Vazio));
        bloco->SetCompatibilidadeCompuitadoresSistemas(simNao(c("CompatCompuSistemas"), inicio + "Consta no pedido a necessidade de compatibilidade com os demais computadores e sistemas (parque de TI) do órgão\"" + Vazio));
        bloco->SetPedidoSubstituicaoEquipamentoAntigos(simNao(c("PedSubEquipAntigos"), inicio + "Consta no pedido substituição do equipamentos antigos por novos e há justificativa adequada para tal substituição\"" + Vazio));
        bloco->SetPedidoNomesMarcas(simNao(c("PedidoNomesMarcas"), inicio + "Consta no pedido nomes e marcas de equipamentos\"" + Vazio));
        bloco->SetDescricaoTecnica(simNao(c("DescricaoTecnica"), inicio + "Consta no pedido informações sobre descrição técnica dos equipamentos para sua finalidade de uso\"" + Vazio));
        bloco->SetSoftwareProprietario(simNao(c("SoftwareProprietario"), inicio + "Consta no pedido a necessidade de software proprietário do mesmo fabricante do equipamento\"" + Vazio));
        bloco->SetManuaisEmPortugues(simNao(c("ManuaisEmPortugues"), inicio + "Consta no pedido a necessidade de manuais (impressos ou em mídia digital) em língua portuguesa\"" + Vazio));
        bloco->SetCertificadoANATEL(simNao(c("CertificadoANATEL"), inicio + "Consta no pedido a exigência de certificação ou homologação da ANATEL\"" + Vazio));
    } else {
        (void)ti;
        bloco->SetObjetoLicitacao(objeto);
    }
    const std::string tipoLic = tipoJulgamento();
    db::TClientDataSet& lotes = r_.aux1();
    r_.abre(lotes, TAUDESP_LicSQL::sql_loteItemFicha(tipoLic, numlic()));
    if (lotes.isEmpty()) log("Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: ");
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        auto lote = bloco->GetLote()->Add();
        cabecalhoDoLote(lote, lotes);
        lote->SetQuantidade(FormataDecimal(lotes.field("Quantidade"), 5));
        lote->SetUnidadeMedida(Trim(texto(lotes.field("UnidadeMedida"))));
        const std::string execucao = DigitosDe(texto(lotes.field("TipoExecucao")));
        if (execucao.empty()) {
            lote->SetTipoExecucao("0");
            log("Licitação: O \"Tipo de Execução\" do Lote / Item" + Vazio);
        } else {
            lote->SetTipoExecucao(execucao);
        }
        classificacao(lote->GetClassificacaoEconomica(), lotes);
        lote->SetOrcamentoLoteNao("N");
        const bool cotado = lotes.field("TEM_COTACAO").asInteger() > 0;
        itensCompostos(lote, tipoLic, lotes.field("ITEMP").asInteger(), cotado);
    }
    if (Trim(t("POSSUI_AMOSTRA")) != "S") {
        bloco->SetAmostraNao("N");
        return;
    }
    const std::string item = Trim(t("AmostrasItem"));
    const std::string inicio = "Licitação: O \"Tópico do Item no Edital (Amostras)\"";
    if (item.empty()) {
        bloco->GetAmostra()->SetAmostrasItem("0");
        log(inicio + Vazio);
    } else if (ContaCaracteres(item) > 20) {
        bloco->GetAmostra()->SetAmostrasItem("0");
        log(inicio + " não pode conter mais que 20 caracteres para o Processo Licitatório: ");
    } else {
        bloco->GetAmostra()->SetAmostrasItem(t("AmostrasItem"));
    }
}

template <class Orcamento>
void Registro::orcamento(Orcamento o, const Documento& doc, const std::string& valor, const std::string& quantidade,
                         const std::string& unidade, const db::Value& dataOrcamento)
{
    switch (doc.tipo) {
    case Documento::Tipo::CPF: o->SetCPF(doc.numero); break;
    case Documento::Tipo::CNPJ: o->SetCNPJ(doc.numero); break;
    case Documento::Tipo::Outro: o->SetOutroDoc(doc.numero); break;
    }
    o->SetValorUnitario(valor);
    o->SetQuantidade(quantidade);
    o->SetUnidadeMedida(unidade);
    if (const Date* d = std::get_if<Date>(&dataOrcamento)) {
        o->SetDtOrcamento(d->toISO());
    } else {
        o->SetDtOrcamento("0001-01-01");
        log("Licitação: A \"Data da Cotação\"" + Vazio);
    }
}

template <class Lote>
void Registro::cabecalhoDoLote(Lote lote, const db::TClientDataSet& lotes)
{
    lote->SetNumeroLote(static_cast<std::int32_t>(InteiroDosDigitos(texto(lotes.field("NumeroLote"))).value_or(0)));
    lote->SetDescricaoLote(PrimeirosCaracteres(Trim(texto(lotes.field("DescricaoLote"))), 1000));
}

void Registro::itensCompostos(lic::IXMLLoteNaoObra_t_tag lote, const std::string& tipoLic, int itemp, bool cotado)
{
    db::TClientDataSet& linhas = r_.aux2();
    r_.abre(linhas, TAUDESP_LicSQL::sql_loteItemFichaCotacao(cotado ? "S" : "N", tipoLic, numlic(), itemp));
    std::string itemAnterior;
    bool primeiro = true;
    lic::IXMLLoteCompostoItensSim_t_tag item;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const std::string numero = Trim(texto(linhas.field("ITEM")));
        if (primeiro || numero != itemAnterior) {
            primeiro = false;
            itemAnterior = numero;
            item = lote->GetLoteCompostoItensSim()->Add();
            const std::string produto = Trim(RemoveCaracteresEspeciais(RemoveAcentos(texto(linhas.field("Produto")))));
            item->SetProduto(Trim(PrimeirosCaracteres(produto, 100)));
            item->SetQuantidade(FormataDecimal(linhas.field("Quantidade"), 5));
            item->SetUnidadeMedida(Trim(texto(linhas.field("UnidadeMedida"))));
            classificacao(item->GetClassificacaoEconomica(), linhas);
            if (!cotado) item->SetOrcamentoItemNao("N");
        }
        if (cotado)
            orcamento(item->GetOrcamentoItemSim()->Add(), documento(linhas, texto(linhas.field("CODIF"))),
                      FormataDecimal(linhas.field("VLRUNI"), 5), FormataDecimal(linhas.field("Quantidade"), 5),
                      Trim(texto(linhas.field("UnidadeMedida"))), linhas.field("DTORC").value());
    }
}

void Registro::obras(lic::IXMLObrasServicosEngenharia_t obra)
{
    obra->SetObjetoLicitacaoEN(inteiro(c("ObjetoLicitacao"), "Licitação: O \"Objeto da licitação\"" + Vazio));
    const std::string tipoLic = tipoJulgamento();
    db::TClientDataSet& lotes = r_.aux1();
    r_.abre(lotes, TAUDESP_LicSQL::sql_loteItemFicha(tipoLic, numlic()));
    if (lotes.isEmpty()) log("Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: ");
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        auto lote = obra->GetLote()->Add();
        cabecalhoDoLote(lote, lotes);
        lote->SetTipoExecucao(inteiro(lotes.field("TipoExecucao"), "Licitação: O \"Tipo de Execução\" do Lote / Item" + Vazio));
        classificacao(lote->GetClassificacaoEconomica(), lotes);
        const int itemp = lotes.field("ITEMP").asInteger();
        tiposDeObra(lote->GetTipoObraServicoEng(), itemp);
        localizacoes(lote, itemp);
        if (lotes.field("TEM_COTACAO").asInteger() < 1) {
            lote->SetOrcamentoLoteNao("N");
            r_.logSemProcesso("Licitação: O item \"" + texto(lotes.field("ITEMP")) +
                              "\" não possuí cotação informada para o Processo Licitatório: " + r_.processo());
        } else {
            cotacoesDaObra(lote, tipoLic, itemp);
        }
    }
    if (Trim(t("VISTATECNICA")) != "S") return;
    auto visita = obra->GetVistaTecnica();
    const std::int32_t empresas =
        inteiro(c("VTecQtidadeEmpresas"), "Licitação: A \"Quantidade de empresa que realizaram visita técnica\"" + Vazio);
    visita->SetVTecQtidadeEmpresas(Trim(t("COMP")) == "3" ? empresas : 0);
    if (auto item = InteiroDosDigitos(t("VTecItemEdital"))) {
        visita->SetVTecItemEdital(std::to_string(*item));
    } else {
        visita->SetVTecItemEdital("0");
        log("Licitação: O \"Tópico do item no edital da visita técnica\"" + Vazio);
    }
    visita->SetVTecPrazoEmDias(
        inteiro(c("VTecPrazoEmDias"), "Licitação: O \"Prazo (em dias) para a realização da visita técnica\"" + Vazio));
    const auto comoEsta = [&](std::string_view coluna, const std::string& mensagem) {
        if (presente(c(coluna))) return t(coluna);
        log(mensagem);
        return std::string("N");
    };
    visita->SetVTecExigeCurriculoProfissional(comoEsta(
        "VTecExigeCurriculoProfissional",
        "Licitação: \"Há exigência de apresentação de currículo dos profissionais indicados para a visita técnica\"" + Vazio));
    visita->SetVTecExigeCREA_SP(comoEsta(
        "VTecExigeCREA_SP", "Licitação: \"Há exigência de visto do CREA/SP para empresas sediadas em outros estados\"" + Vazio));
}

void Registro::tiposDeObra(lic::IXMLTipoObraServicoEng_t_tag tipos, int itemp)
{
    db::TClientDataSet& linhas = r_.aux2();
    r_.abre(linhas, TAUDESP_LicSQL::sql_infoObrasLic(numlic(), itemp));
    if (linhas.isEmpty())
        log("Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo Licitatório: ");
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const auto codigo = static_cast<std::int32_t>(InteiroDosDigitos(texto(linhas.field("COD_INFOBRAS_TP_TCE"))).value_or(0));
        const std::string topico = Minusculas(Trim(texto(linhas.field("DESCTOPICO_INFOBRAS_TP"))));
        if (topico.empty()) {
            switch (codigo) {
            case 7: tipos->GetAssessoriasConsultoriasTecnicas()->Add(codigo); break;
            case 8: tipos->GetAuditoriaObrasServicosEngenharia()->Add(codigo); break;
            case 5: tipos->GetElaboracaoProjetoBasicoProjetoExecutivo()->Add(codigo); break;
            case 10: tipos->GetEnsaiosTecnologicos()->Add(codigo); break;
            case 9: tipos->GetEstudosImpactoAmbiental()->Add(codigo); break;
            case 4: tipos->GetEstudosViabilidadeTecnicaEconomica()->Add(codigo); break;
            case 12: tipos->GetLevantamentoAerofotogrametrico()->Add(codigo); break;
            case 11: tipos->GetLevantamentosTopograficosBatimetricosGeodesicos()->Add(codigo); break;
            case 14: tipos->GetOutros()->Add(codigo); break;
            case 6: tipos->GetPericiasAvaliacoes()->Add(codigo); break;
            case 13: tipos->GetSondagensOutrosProcedimentosInvestigacaoGeotecnica()->Add(codigo); break;
            default: break;
            }
        } else if (topico == "conserto, instalação ou manutenção em:") {
            tipos->GetConsertoInstalacaoManutencaoEm()->Add(codigo);
        } else if (topico == "conservação, reparação ou manutenção de:") {
            tipos->GetConservacaoReparacaoManutencaoDe()->Add(codigo);
        } else if (topico == "construção, reforma ou ampliação de:") {
            tipos->GetConstrucaoReformaAmpliacaoDe()->Add(codigo);
        }
    }
}

// -23,5505 becomes 23.5505000: the sign dropped, a point, seven decimals' worth of zeros, ten characters.
std::string coordenada(std::string_view valor)
{
    std::string s = SubstituiTodos(SubstituiTodos(valor, "-", ""), ",", ".");
    return Trim(PrimeirosCaracteres(Trim(s) + "0000000", 10));
}

void Registro::localizacoes(lic::IXMLLoteObra_t_tag lote, int itemp)
{
    db::TClientDataSet& linhas = r_.aux2();
    r_.abre(linhas, TAUDESP_LicSQL::sql_localizacaoObrasLic(numlic(), itemp));
    if (linhas.isEmpty())
        log("Licitação: Informe a Localizações de Obras ou Serviços de Engenharia (Lote / Item) para o Processo "
            "Licitatório: ");
    const std::string inicio = "Licitação: A \"Descrição do Local da Obra ou da Prestação do Serviço\" do Lote / Item";
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        auto local = lote->GetLocalizacaoObra()->Add();
        const std::string descricao = Trim(texto(linhas.field("LocalObraServico")));
        if (descricao.empty()) {
            local->SetLocalObraServico("0");
            log(inicio + Vazio);
        } else if (ContaCaracteres(descricao) > 100) {
            local->SetLocalObraServico("0");
            log(inicio + " não pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            local->SetLocalObraServico(texto(linhas.field("LocalObraServico")));
        }
        if (presente(linhas.field("Latitude")) && presente(linhas.field("Longitude"))) {
            local->SetLatitude(coordenada(texto(linhas.field("Latitude"))));
            local->SetLongitude(coordenada(texto(linhas.field("Longitude"))));
        } else {
            local->SetLatitude("0");
            local->SetLongitude("0");
            log("Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do Lote / Item" + Vazio);
        }
    }
}

void Registro::cotacoesDaObra(lic::IXMLLoteObra_t_tag lote, const std::string& tipoLic, int itemp)
{
    db::TClientDataSet& linhas = r_.aux2();
    r_.abre(linhas, TAUDESP_LicSQL::sql_loteItemFichaCotacao("", tipoLic, numlic(), itemp));
    if (linhas.isEmpty()) return;
    const std::string tipo = Trim(texto(linhas.field("TIPO")));
    if (tipo == "ITEM") {
        for (linhas.first(); !linhas.eof(); linhas.next())
            orcamento(lote->GetOrcamentoLoteSim()->Add(), documento(linhas, texto(linhas.field("CODIF"))),
                      FormataDecimal(linhas.field("VLRUNI"), 5), FormataDecimal(linhas.field("Quantidade"), 5),
                      Trim(texto(linhas.field("UnidadeMedida"))), linhas.field("DTORC").value());
        return;
    }
    if (tipo != "GLOBAL" && tipo != "LOTE") return;
    // One quotation per supplier (by CODIF, in the order they first appear): the sum of its items,
    // quantity 1, unit LOTE, the date of its own first row.
    struct Grupo {
        std::string codif;
        Documento doc;
        Decimal total;
        db::Value data;
    };
    const auto escreve = [&](const Grupo& g) {
        orcamento(lote->GetOrcamentoLoteSim()->Add(), g.doc, g.total.round(4, Arredondamento::MeioParaCima).toString(5),
                  "1.00000", "LOTE", g.data);
    };
    std::vector<Grupo> grupos;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const std::string codif = Trim(texto(linhas.field("CODIF")));
        auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) { return g.codif == codif; });
        if (grupo == grupos.end())
            grupo = grupos.insert(grupos.end(), Grupo{codif, documento(linhas, codif), Decimal(), linhas.field("DTORC").value()});
        const Decimal quantidade = linhas.field("Quantidade").asDecimal().round(5, Arredondamento::MeioParaCima);
        const Decimal unitario = linhas.field("VLRUNI").asDecimal().round(5, Arredondamento::MeioParaCima);
        grupo->total = grupo->total + quantidade.multiply(unitario, Arredondamento::MeioParaCima).round(5, Arredondamento::MeioParaCima);
    }
    for (const Grupo& g : grupos) escreve(g);
}

void Registro::recursos(lic::IXMLRegistroPrecosSim_t& e)
{
    const auto sim = [&](std::string_view coluna) { return t(coluna) == "S"; };
    const bool algum = sim("recurso_tesouro") || sim("recurso_adm_indireta") || sim("recurso_estadual") ||
                       sim("recurso_federal") || sim("recurso_operacao_credito") || sim("outras_fontes") ||
                       sim("recurso_fundo_especial") || sim("EMENDAPARLAMENT_IND");
    if (!algum) {
        e->SetExistenciaRecursosNao("N");
        return;
    }
    auto r = e->GetExistenciaRecursosSim();
    const std::string inicio = " da Declaração de Existência de Recursos\"" + Vazio;
    if (presente(c("ExistenciaRecursosValor"))) {
        r->SetExistenciaRecursosValor(FormataDecimal(c("ExistenciaRecursosValor"), 2));
    } else {
        r->SetExistenciaRecursosValor("0");
        log("Licitação: O \"Valor" + inicio);
    }
    r->SetExistenciaRecursosDt(data(c("ExistenciaRecursosDt"), "Licitação: A \"Data" + inicio));
    if (sim("recurso_tesouro")) r->SetTesouro("S");
    db::TClientDataSet& aux = r_.aux1();
    // The state and the federal agreements: the same rows, the federal amounts taken when present.
    const auto convenios = [&](bool estadual, auto lista) {
        const std::string esfera = estadual ? "Estadual" : "Federal";
        r_.abre(aux, estadual ? TAUDESP_LicSQL::sql_convenioEstadualLic(numlic())
                              : TAUDESP_LicSQL::sql_convenioFederalLic(numlic()));
        if (aux.isEmpty())
            log("Licitação: Pelo menos um Recurso de Convênio " + esfera + " deve ser informado para o Processo Licitatório: ");
        const std::string sufixo = " do Convênio " + esfera + inicio;
        for (aux.first(); !aux.eof(); aux.next()) {
            auto item = lista->Add();
            auto numero = [&] {
                if constexpr (std::is_same_v<decltype(item), lic::IXMLConvenioEstadual_t_tag>)
                    return item->GetConvenioEstadualNum();
                else
                    return item->GetConvenioFederalNum();
            }();
            if (auto n = InteiroDosDigitos(texto(aux.field("Convenio" + esfera + "Num")))) {
                numero->SetNumero(std::to_string(*n));
            } else {
                numero->SetNumero("0");
                log("Licitação: O \"Número" + sufixo);
            }
            numero->SetAno(inteiro(aux.field("Convenio" + esfera + "Ano"), "Licitação: O \"Ano" + sufixo));
            const auto valor = [&](const db::Field& campo, const std::string& mensagem) {
                const bool tem = estadual ? !DigitosDe(texto(campo)).empty() : presente(campo);
                if (tem) return FormataDecimal(campo, 2);
                log(mensagem);
                return std::string("0");
            };
            const std::string repasse = valor(aux.field("RepasseConvenio" + esfera + "Valor"), "Licitação: O \"Valor do Repasse" + sufixo);
            const std::string contrapartida =
                valor(aux.field(estadual ? "ContrapartidaConvenioEstValor" : "ContrapartidaConvenioFedValor"),
                      "Licitação: O \"Valor da Contapartida" + sufixo);
            if constexpr (std::is_same_v<decltype(item), lic::IXMLConvenioEstadual_t_tag>) {
                item->SetRepasseConvenioEstadualValor(repasse);
                item->SetContrapartidaConvenioEstadualValor(contrapartida);
            } else {
                item->SetRepasseConvenioFederalValor(repasse);
                item->SetContrapartidaConvenioFederalValor(contrapartida);
            }
        }
    };
    if (sim("recurso_estadual")) convenios(true, r->GetTransferenciasConveniosEstaduais());
    if (sim("recurso_fundo_especial")) r->SetRecursosPropriosFundosEspeciais("S");
    if (sim("recurso_adm_indireta")) r->SetRecursosPropriosAdministracaoIndireta("S");
    if (sim("recurso_federal")) convenios(false, r->GetConvenioFederal());
    if (sim("outras_fontes")) {
        const std::string descricao = Trim(t("OutrasFontesDescricao"));
        const std::string especificacao = "Licitação: A \"Especificação das Outras Fontes de Recursos" + inicio;
        if (descricao.empty()) {
            r->SetOutrasFontesDescricao("0");
            log(especificacao);
        } else if (ContaCaracteres(descricao) > 100) {
            r->SetOutrasFontesDescricao("0");
            log("Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\" não "
                "pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            r->SetOutrasFontesDescricao(t("OutrasFontesDescricao"));
        }
    }
    if (sim("recurso_operacao_credito")) {
        r_.abre(aux, TAUDESP_LicSQL::sql_financiamentoLic(numlic()));
        if (aux.isEmpty())
            log("Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: ");
        for (aux.first(); !aux.eof(); aux.next()) {
            auto f = r->GetOperacoesCredito()->Add();
            const auto ou0 = [&](std::string_view coluna, const std::string& mensagem, bool apara) {
                if (presente(aux.field(coluna))) return apara ? Trim(texto(aux.field(coluna))) : texto(aux.field(coluna));
                log(mensagem);
                return std::string("0");
            };
            f->SetAgenteFinanceiro(ou0("AgenteFinanceiro", "Licitação: O \"Nome do Agente Financeiro" + inicio, false));
            f->SetContratoFinanciamentoNum(
                ou0("ContratoFinanciamentoNum", "Licitação: O \"Número do Contrato de Financiamento" + inicio, true));
            f->SetContratoFinanciamentoAno(
                inteiro(aux.field("ContratoFinanciamentoAno"), "Licitação: O \"Ano do Contrato de Financiamento" + inicio));
            if (presente(aux.field("RepasseContratoFinancValor"))) {
                f->SetRepasseContratoFinanciamentoValor(FormataDecimal(aux.field("RepasseContratoFinancValor"), 2));
            } else {
                f->SetRepasseContratoFinanciamentoValor("0");
                log("Licitação: O \"Valor do Repasse de Financiamento" + inicio);
            }
        }
    }
    if (sim("EMENDAPARLAMENT_IND")) r->SetEmendasParlamentaresIndividuais("S");
}

void Registro::lrf(lic::IXMLRegistroPrecosSim_t& e)
{
    const std::string especie = Trim(t("LRF"));
    const std::string lrf = "Licitação: As \"LRF - ";
    if (especie.empty()) {
        log("Licitação: A \"Espécie de despesa da LRF\"" + Vazio);
    } else if (especie == "NE") {
        e->SetLRFNaoSeEnquadra("S");
    } else if (especie == "16") {
        auto a = e->GetLRFArtigo16();
        a->SetArtigo16("S");
        a->SetEstimativaTrienal(simNao(c("EstimativaTrienal"), lrf + "Estimativa trienal\"" + Vazio));
        a->SetAdequacaoPlano(simNao(c("AdequacaoPlano"), lrf + "Adequação ao planejamento\"" + Vazio));
    } else if (especie == "17") {
        auto a = e->GetLRFArtigo17();
        a->SetArtigo17("S");
        a->SetMetasResultado(simNao(c("MetasResultado"), lrf + "Metas de resultado\"" + Vazio));
        a->SetMedidasCompensacao(simNao(c("MedidasCompensacao"), lrf + "Medidas de compensação\"" + Vazio));
        a->SetPrevisaoPpaLdo(simNao(c("PrevisaoPpaLdo"), lrf + "Previsão no PPA e na LDO\"" + Vazio));
    }
}

template <class Licitante>
void Registro::socios(Licitante licitante, const std::string& codif)
{
    db::TClientDataSet& aux = r_.aux2();
    r_.abre(aux, TAUDESP_LicSQL::sql_forSociosAdministradoresLic(numlic(), StrToInt(codif)));
    if (aux.isEmpty())
        log("Licitação: Informe os sócios do fornecedor com código \"" + codif + "\" para o Processo Licitatório: ");
    for (aux.first(); !aux.eof(); aux.next()) {
        const Documento doc = documento(aux, texto(aux.field("CODIF_SOCIO")));
        auto socio = licitante->GetLicitanteSocio();
        switch (doc.tipo) {
        case Documento::Tipo::CPF: socio->GetCPF()->Add(doc.numero); break;
        case Documento::Tipo::CNPJ: socio->GetCNPJ()->Add(doc.numero); break;
        case Documento::Tipo::Outro: socio->GetOutroDoc()->Add(doc.numero); break;
        }
    }
}

template <class Licitante>
void Registro::lotesDoLicitante(Licitante licitante, int codif)
{
    db::TClientDataSet& aux = r_.aux2();
    r_.abre(aux, TAUDESP_LicSQL::sql_classFinalFor(numlic(), codif));
    if (aux.isEmpty()) r_.abre(aux, TAUDESP_LicSQL::sql_classPropostaFor(numlic(), codif));
    if (aux.isEmpty()) {
        log("Licitação: Lotes / itens não encontrados do fornecedor com código \"" + std::to_string(codif) +
            "\" para o Processo Licitatório: ");
        return;
    }
    for (aux.first(); !aux.eof(); aux.next()) {
        auto lote = licitante->GetLicitanteLoteItens()->Add();
        lote->SetLicitanteNumLote(aux.field("LicitanteNumLote").asInteger());
        const int resultado = StrToInt(Trim(texto(aux.field("ResultadoHabilitacao"))));
        lote->SetResultadoHabilitacao(resultado);
        if (resultado == 1 || resultado == 3) {
            std::string motivo = Trim(PrimeirosCaracteres(texto(aux.field("MotivoDesab_Desclass")), 200));
            if (motivo.empty()) motivo = resultado == 1 ? "Proposta." : "Documentação.";
            lote->SetMotivoDesab_Desclass(motivo);
        }
        lote->SetValorProposta(FormataDecimal(aux.field("ValorProposta"), 2));
        if (resultado == 2 || resultado == 6) {
            lote->SetCompativelMercadoValor(texto(aux.field("CompativelMercadoValor")));
            lote->SetCompativelMercadoFonte(texto(aux.field("CompativelMercadoFonte")));
        }
    }
}

void Registro::licitantes(lic::IXMLRegistroPrecosSim_t& e)
{
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, TAUDESP_LicSQL::sql_forLic(numlic()));
    for (aux.first(); !aux.eof(); aux.next()) {
        const std::string codif = texto(aux.field("CODIF"));
        const int codigo = aux.field("CODIF").asInteger();
        const std::string codtip = Trim(texto(aux.field("CODTIP")));
        const Documento doc = documento(aux, codif);
        const std::string nome = texto(aux.field("LicitanteNome"));
        const std::string micro = texto(aux.field("MicroEmpresaPequenoPorte"));
        const bool venceu = presente(aux.field("CODIF_SOCIOS_ADM"));
        const std::string administrador = texto(aux.field("AUDESP_NUMERO_ADMIN"));
        const auto pessoaJuridica = [&](auto l) {
            l->SetRazaoSocial(nome);
            if (venceu) {
                socios(l, codif);
                if (!Trim(administrador).empty()) {
                    l->SetLicitanteAdministrador(administrador);
                } else {
                    l->SetLicitanteAdministrador("0");
                    log("Licitação: Informe os administradores do fornecedor com código \"" + codif +
                        "\" para o Processo Licitatório: ");
                }
            }
            l->SetLicitanteDeclaracaoMicroEmpresaPequenoPorte(micro);
            lotesDoLicitante(l, codigo);
        };
        if (codtip == "01") {
            auto l = e->GetLicitanteCNPJ()->Add();
            l->SetCNPJ(doc.numero);
            pessoaJuridica(l);
        } else if (codtip == "02") {
            auto l = e->GetLicitanteCPF()->Add();
            l->SetCPF(doc.numero);
            l->SetNome(nome);
            l->SetLicitanteDeclaracaoMicroEmpresaPequenoPorte(micro);
            lotesDoLicitante(l, codigo);
        } else {
            auto l = e->GetLicitanteEstrangeiro()->Add();
            l->SetOutroDoc(doc.numero);
            pessoaJuridica(l);
        }
    }
}

void Registro::preenche()
{
    auto e = r_.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosSim()->Add();
    identificacao(e);
    objeto(e);
    recursos(e);
    lrf(e);
    if (presente(c("ParecerTecnicoJuridico"))) {
        e->SetParecerTecnicoJuridico(t("ParecerTecnicoJuridico"));
    } else {
        e->SetParecerTecnicoJuridico("N");
        log("Licitação: O \"Parecer técnico-jurídico\"" + Vazio);
    }
    if (Trim(t("AudienciaPublica")) != "S")
        e->SetAudienciaPublicaNao("N");
    else
        e->SetAudienciaPublicaDt(data(c("AudienciaPublicaDt"), "Licitação: A \"Data da audiência pública\"" + Vazio));
    licitantes(e);
    auto autorizacao = e->GetAutorizacao();
    const std::string secretaria = Trim(t("AutoSecretEstDL4116596"));
    if (secretaria.empty()) {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596("NA");
        log("Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + Vazio);
    } else {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596(secretaria);
    }
    autorizacao->SetExisteAutorizacaoResolucao7_2014(
        simNao(c("AutorizacaoResolucao7_2014"), "Licitação: A \"Declaração de disponibilidade de documentos\"" + Vazio));
}

} // namespace

void PreencheLicRegSim(PreenchimentoLicitacao& registro) { Registro(registro).preenche(); }

} // namespace audesp
