/*
 * Declares, as plain data, the selection tabs of the procurement window: for each kind of record,
 * its control names, search filters, grid columns and menu entries. Abas() builds the whole table
 * on its first call and hands out the same read-only vector afterwards. Small helpers supply what
 * the tabs share: Colunas puts the sending-status columns in front of a tab's own, Periodos
 * produces the date and batch filters, and Junta appends them to the tab's specific ones. Adding
 * or changing a tab therefore means editing one entry, with its values in the exact order of the
 * aggregate's fields.
 */
#include "desktop/procurement/AbasSelecaoLicit.h"

namespace audesp::selecao {
namespace {

// Masks used by several tabs. In Qt input mask notation each 9 is a digit, the slash is literal
// and the character after the semicolon, here a space, marks an empty position. The two differ in
// length before the slash: six digits for a bidding process, four for a contract.
const char* const Licitacao = "999999/99; ";
const char* const Contrato = "9999/99; ";

// Puts four common columns ahead of the tab's own. The first three take their field names from the
// caller because the tables name them differently, while DTPREVISAO_ENVIO is fixed, so each tab's
// data needs a field of that name. For the works tab, four common columns and six of its own give
// ten, starting with ENVIOU_TCE_CADOBRA.
std::vector<ColunaLista> Colunas(const std::string& estado, const std::string& data, const std::string& lote,
                                 std::vector<ColunaLista> resto)
{
    std::vector<ColunaLista> c{{estado, "Status"},
                               {data, "Dt.Geração"},
                               {lote, "Nº Lote Geração"},
                               {"DTPREVISAO_ENVIO", "Dt. Previsão de Envio Até"}};
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

// Five filters in a fixed order: sending date from and to, batch number, expected date from and
// to. Control names differ per tab, but the four date parameters have the same names for each
// caller; only the batch parameter is passed in. The bidding tab does not use this helper and
// spells its own as "DtEnvioDe" and "DtEnvioAte", with a capital D, so the two spellings are not
// interchangeable where case matters.
std::vector<Filtro> Periodos(const char* dataDe, const char* dataAte, const char* lote, const char* loteParametro,
                             const char* previsaoDe, const char* previsaoAte)
{
    return {{"Período por Data de Envio", dataDe, Controle::Data, "dtEnvioDe"},
            {"até", dataAte, Controle::Data, "dtEnvioAte"},
            {"Nº Lote Geração", lote, Controle::Texto, loteParametro},
            {"Período por Dt. Previsão de Envio Até", previsaoDe, Controle::Data, "DtPrevisaoEnvioDe"},
            {"até", previsaoAte, Controle::Data, "DtPrevisaoEnvioAte"}};
}

// Keeps the entries of `a` first; `a` is taken by value, so the caller's list is not altered.
std::vector<Filtro> Junta(std::vector<Filtro> a, const std::vector<Filtro>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The table is a function-local static filled by a lambda that runs once, on the first call, which
// C++ also guarantees when threads race. The reference stays valid until the program ends, so
// callers may keep pointers into it. The vector's order is the tab order, from Licitação to
// Pagamentos.
const std::vector<DeclaracaoAba>& Abas()
{
    static const std::vector<DeclaracaoAba> abas = [] {
        std::vector<DeclaracaoAba> a;
        // Each filter gives label, control name, control kind and parameter name, then optionally
        // a mask and a list of choices; Situação passes nullptr as mask to reach its choices. This
        // list is written out in full, 25 entries, because other filters stand between the sending
        // dates and the batch number, which Periodos would place side by side.
        std::vector<Filtro> lic{
            {" Registro de Preços", "CkRegPreco", Controle::Marca, "CkRegPrecoChecked"},
            {" Chamamento Público ", "CkChamamento", Controle::Marca, "CkChamamentoChecked"},
            {" Carona", "CkCarona", Controle::Marca, "CkCaronaChecked"},
            {"Cód. Licitação (TC)", "EdCodTCE", Controle::Texto, "CodTCE"},
            {"Período por Data de Envio", "EvDateEdit1", Controle::Data, "DtEnvioDe"},
            {"até", "MaskEdit2", Controle::Data, "DtEnvioAte"},
            {"Proc. Licitatório", "Edtlicitacao", Controle::Mascara, "Licitacao", Licitacao},
            {"Ano L.", "EdAno", Controle::Texto, "Ano"},
            {"Ano M.", "edAnoMod", Controle::Texto, "AnoMod"},
            {"Cód. M.", "edCodMod", Controle::Texto, "CodMod"},
            {"Desc. Modalidade", "edDescMod", Controle::Texto, "DescModalidade"},
            {"Nº Mod.", "EdModalidade", Controle::Texto, "NroModalidade"},
            {"Mod. Formatada", "edMascMod", Controle::Texto, "MascMod"},
            {"Objeto", "EdDesc", Controle::Texto, "Desc"},
            {"Nº Con. Ata Reg. P.", "EdNumRP", Controle::Texto, "NumRP"},
            {"Total Cotado (Valor Previsto)", "EdValorCotDe", Controle::Valor, "ValorCotDe"},
            {"até", "EdValorCotAte", Controle::Valor, "ValorCotAte"},
            {"Proc. Admin.", "EdProcAdm", Controle::Texto, "ProcAdm"},
            {"Ano A.", "MaskEdit1", Controle::Texto, "ProcAno"},
            {"Total da Licitação", "EdValorLicDe", Controle::Valor, "ValorLicDe"},
            {"até", "EdValorLicAte", Controle::Valor, "ValorLicAte"},
            {"Situação", "CboSituacao", Controle::Combo, "Situacao", nullptr,
             {"ENCERRADA", "ANULADA", "DESERTA", "FRACASSADA", "REVOGADA", ""}},
            {"Nº Lote Geração", "edLoteEnvioTCE", Controle::Texto, "LoteEnvioTCE"},
            {"Período por Dt. Previsão de Envio Até", "EvDateEdit2", Controle::Data, "DtPrevisaoEnvioDe"},
            {"até", "EvDateEdit3", Controle::Data, "DtPrevisaoEnvioAte"}};
        // The values are positional. Two status field names stand next to each other and are equal
        // on all tabs but DocFiscal. The innermost braces hold up to three field names, with
        // nullptr in the unused places. The third value `true` of a column is set only on the two
        // totals here. Grid and button numbers do not follow the tab order (DBGrid3 comes first),
        // so they cannot be derived from the position.
        a.push_back({TipoSelecao::Licitacao, "TabLicit", "Licitação", "DBGrid3", "RzBitBtn3", "cblicitacaonaoenviada",
                     "stspnLic1", "stspnLic2", "ENVIOU_TCE", "ENVIOU_TCE",
                     {"PLicitacao", "MenuItem3", "MarcarcomEnviada1", "LicVisualizarXMLsGerados", "LICITACAO",
                      {"NUMLIC", nullptr, nullptr}},
                     lic,
                     Colunas("ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE",
                             {{"CODTCE", "Cód. Licitação (TC)"}, {"PROCLIC", "Proc. Licitatório"}, {"EMPRESA", "Ent."},
                              {"ANOMOD", "Ano Mod."}, {"CODMOD", "Cód. Mod."}, {"DESCMOD", "Desc. Modalidade"},
                              {"NUMPRO", "Nº Mod."}, {"MASCMOD", "Mod. Formatada"}, {"SITUACAO", "Situação"},
                              {"VALORCOT", "Total Cotado (Valor Previsto)", true},
                              {"VALORLIC", "Total da Licitação", true}, {"PROCESSO", "Proc. Administrativo"},
                              {"PROCESSO_ANO", "Ano Proc. Adm."}, {"DISCR", "Objeto"},
                              {"DATAE", "Dt. Edital / Ratificação"}, {"HORABE", "Hr. Edital / Ratificação"},
                              {"DTREAL", "Dt.Realização"}, {"HORREAL", "Hr.Realiz."}, {"TIPOLIC", "Tipo"},
                              {"DTENC", "Dt. Encerramento"}, {"HORENC", "Hr. Encerramento"},
                              {"REGPRECO", "Reg. Preço"}, {"DTPRAZO", "Prazo de Validade"},
                              {"CONTROLE_ATA_RP", "Nº Controle Ata Reg. Preço"},
                              {"DESC_CHAMADAPUB", "Chamamento Público"}, {"DESC_CARONA", "Carona"},
                              {"NOME_ORGAO_CARONA_RP", "Nome do Órgão Detentor (Carona)"},
                              {"DTAUTORIZA_CARONA_RP", "Data da Autorização (Carona)"}})});
        // Instrument kind and number are two filters with their own control kinds, ComboInstr and
        // Instrumento, a pair that returns on the works and execution tabs. CODAJUSTE, named in
        // the innermost braces, is not one of the ten grid columns, which show NUMAJUSTE instead.
        a.push_back({TipoSelecao::Ajuste, "TabAjustes", "Ajustes - Contrato/Empenho", "DBGrid2", "BITBTN5",
                     "cbajustenaoenviado", "stspnAjuste1", "stspnAjuste2", "ENVIOU", "ENVIOU",
                     {"PAjuste", "Desbloquear1", "MarcarcomEnviada2", "AjusteVisualizarXMLsGerados", "AJUSTE",
                      {"CODAJUSTE", nullptr, nullptr}},
                     Junta({{"Cód. Ajuste", "edCodAjuste", Controle::Mascara, "edCodAjuste", "9999999999999; "},
                            {"Licitação", "EdtProclic", Controle::Mascara, "ProcLic", Licitacao},
                            {"Instrumento", "CbInstrumento", Controle::ComboInstr, "Instrumento"},
                            {"Num.Instrumento", "EdtInstrum", Controle::Instrumento, "Instrum"}},
                           Periodos("dataDeAjustes", "dataAteAjustes", "edLoteEnvioAjuste", "LoteEnvioAjuste",
                                    "EvDateEdit4", "EvDateEdit5")),
                     Colunas("ENVIOU", "DTENVIO", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm. Ajuste"}, {"PROCLIC", "Proc.Licit."}, {"EMPRESA", "Ent."},
                              {"NOMEINSTR", "Instrumento"}, {"NUMINSTRUMENTO", "Num.Instrumento"},
                              {"VALOR", "Valor Contrato/Empenho"}})});
        // The one tab that fills all three places of the innermost braces. CONTRATO and TERMO are
        // also grid columns, DTLAN is not, so the row data must carry a field that the grid does
        // not show. The term mask is written inline since it has five digits before the slash,
        // unlike the shared masks.
        a.push_back({TipoSelecao::Aditivo, "TabAditivo", "Termo Aditivo", "DBGrid4", "RzBitBtn1", "cbaditivonaoenviado",
                     "stspnAdt1", "stspnAdt2", "ENVIOU_TCE", "ENVIOU_TCE",
                     {"PAditivo", "MenuItem1", "MarcarcomEnviada3", "AditivoVisualizarXMLsGerados", "ADITIVO",
                      {"CONTRATO", "DTLAN", "TERMO"}},
                     Junta({{"Cód. Ajuste", "edCodAjusteAdt", Controle::Mascara, "edCodAjusteAdt", "9999999999999; "},
                            {"Licitação", "EdtProclicAdt", Controle::Mascara, "ProcLicAdt", Licitacao},
                            {"Contrato", "EdtContratoAdt", Controle::Mascara, "ContratoAdt", Contrato},
                            {"Termo", "EdtTermoAdt", Controle::Mascara, "TermoAdt", "99999/99; "}},
                           Periodos("dataDeTermo", "dataAteTermo", "edLoteEnvioAjusteAdt", "LoteEnvioAdt",
                                    "EvDateEdit6", "EvDateEdit7")),
                     Colunas("ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"CONTRATO", "Contrato"}, {"TERMO", "Termo"},
                              {"PROCLIC", "Licitação"}})});
        // CODAJUSTE is the only column in the table that sets the fourth value; the third has to
        // be written as false to reach it. PKEMP, in the innermost braces, is not among the twelve
        // columns.
        a.push_back({TipoSelecao::Empenho, "TabEmpenho", "Empenhos com Contrato", "DBGrid1", "RzBitBtn2",
                     "cbempenhonaoenviado", "stspnEmp1", "stspnEmp2", "ENVIOU_TCE", "ENVIOU_TCE",
                     {"PEmpenho", "Desbloquear2", "MarcarcomEnviada4", "EmpenhoVisualizarXMLsGerados", "EMPENHO",
                      {"PKEMP", nullptr, nullptr}},
                     Junta({{"Cód. Ajuste", "edCodAjusteEmp", Controle::Mascara, "edCodAjusteEmp", "9999999999999; "},
                            {"Licitação", "EdtLicitEmp", Controle::Mascara, "LicitEmp", Licitacao},
                            {"Contrato", "EdtContratoEmp", Controle::Mascara, "ContratoEmp", Contrato}},
                           Periodos("dataDeEmpComContrato", "dataAteEmpComContrato", "edLoteEnvioAjusteEmp",
                                    "LoteEnvioEmp", "EvDateEdit8", "EvDateEdit9")),
                     Colunas("ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"NEMPG", "Empenho"}, {"EMPRESA", "Ent."},
                              {"PROCLIC", "Proc.Licit."}, {"CONTRATO", "Contrato"}, {"CODAJUSTE", "Cod.Ajuste", false, true},
                              {"NOMEFOR", "Fornecedor"}, {"VALOR", "Valor Empenho"}})});
        // Names CODAJUSTE in the innermost braces just as the Ajuste tab does, but has its own
        // status, date and batch fields ending in _CADOBRA. Replacing them with the usual names
        // would show a different sending state for the works record.
        a.push_back({TipoSelecao::RegObra, "TabObra", "Registro de Obras", "DBGrid8", "RzBitBtn7", "cbobranaoenviado",
                     "stspnObra1", "stspnObra2", "ENVIOU_TCE_CADOBRA", "ENVIOU_TCE_CADOBRA",
                     {"PRegObra", "MenuItem6", "MarcarcomEnviada5", "ObraVisualizarXMLsGerados", "OBRA",
                      {"CODAJUSTE", nullptr, nullptr}},
                     Junta({{"Cód. Ajuste", "edCodAjusteObra", Controle::Mascara, "edCodAjusteObra", "9999999999999; "},
                            {"Licitação", "MaskEdit3", Controle::Mascara, "Proclic", Licitacao},
                            {"Instrumento", "ComboBox1", Controle::ComboInstr, "NomeInstr"},
                            {"Num.Instrumento", "MaskEdit4", Controle::Instrumento, "NumInstrumento"}},
                           Periodos("dataDeRegObras", "dataAteRegObras", "edLoteEnvioAjusteObra", "LoteEnvioObra",
                                    "EvDateEdit10", "EvDateEdit11")),
                     Colunas("ENVIOU_TCE_CADOBRA", "DTENVIO_TCE_CADOBRA", "LOTEENVIO_TCE_CADOBRA",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"PROCLIC", "Proc.Lic."}, {"NOMEINSTR", "Instrumento"},
                              {"NUMINSTRUMENTO", "Num.Instrumento"}, {"ANO", "Ano da Obra"},
                              {"SEQUENCIAL", "Número da Obra"}})});
        // Two names break the pattern of the neighbours, "Ppexec" and "ExecucaoXMLsGerados", so
        // control names must be copied and not composed from the tab's name. Medição is limited to
        // the Digitos kind here, whereas the fiscal document tab uses plain text under the same
        // parameter name, "medicao".
        a.push_back({TipoSelecao::Exec, "TabExec", "Execução do Ajuste", "DBGrid5", "RzBitBtn4", "cbexecnaoenviado",
                     "stspnExec1", "stspnExec2", "ENVIOU_TCE", "ENVIOU_TCE",
                     {"Ppexec", "MenuItem2", "MarcarcomEnviada6", "ExecucaoXMLsGerados", "EXECUCAO", {"ID", nullptr, nullptr}},
                     Junta({{"Cód. Ajuste", "edCodAjusteExec", Controle::Mascara, "edCodAjusteExec", "9999999999999; "},
                            {"Cód. Execução", "edCodExec", Controle::Texto, "edCodExec"},
                            {"Licitação", "EdtProcLicExec", Controle::Mascara, "ProcLicExec", Licitacao},
                            {"Instrumento", "EdtInstrExec", Controle::ComboInstr, "InstrExec"},
                            {"Num.Instrumento", "EdtNumInstrExec", Controle::Instrumento, "NumInstrExec"},
                            {"Fornecedor", "EdtFornec", Controle::Maiusculas, "fornec"},
                            {"Medição", "EdtMedicaoExec", Controle::Digitos, "medicao"}},
                           Periodos("dataDeExecAjuste", "dataAteExecAjuste", "edLoteEnvioAjusteExec", "LoteEnvioExec",
                                    "EvDateEdit12", "EvDateEdit13")),
                     Colunas("ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"ID", "Cod.Exec."}, {"PROCLIC", "Proc.Lic."},
                              {"INSTRUMENTO", "Instrumento"}, {"NUMINSTRUMENTO", "Num.Instrumento"},
                              {"ANOINSTRUMENTO", "Exerc."}, {"NUMEROMEDICAO", "Nr.Medição"},
                              {"FORNECEDOR", "Credor/Fornecedor"}, {"SITUACAO", "Situação"},
                              {"TOTLIQ", "Total Liquidado"}})});
        // The only tab whose two status names differ: ENVIOU_DOC_TCE, also shown in the Status
        // column, and ENVIOU_TCE. ENVIOU_TCE_EXEC is a further column, for the execution's own
        // state, and the batch field has no DOC in its name. Medição and Nº. Doc. are the only
        // filters with the last flag set; nullptr and {} stand in for mask and choices so that
        // `true` lands in that position.
        a.push_back({TipoSelecao::DocFiscal, "TabLiq", "Documento Fiscal", "DBGrid6", "RzBitBtn5", "cbdocnaoenviado",
                     "stspnDoc1", "stspnDoc2", "ENVIOU_DOC_TCE", "ENVIOU_TCE",
                     {"PLiq", "MenuItem4", "MarcarcomEnviada7", "DocFiscalVisualizarXMLsGerados", "DOCFISCAL",
                      {"PKEMP", "NUMSUB", nullptr}},
                     Junta({{" Apenas Documentos Fiscais com a Execução do Ajuste já enviados", "ckEnviou_tce_exec",
                             Controle::Marca, "ckEnviou_tce_execChecked"},
                            {"Cód. Ajuste", "edCodAjusteDoc", Controle::Mascara, "edCodAjusteDoc", "9999999999999; "},
                            {"Cód. Execução", "edCodAjusteExecDoc", Controle::Texto, "edCodAjusteExecDoc"},
                            {"Licitação", "EdtLicDoc", Controle::Mascara, "LicDoc", Licitacao},
                            {"Empenho", "EdtEmpDoc", Controle::Texto, "EmpDoc"},
                            {"Contrato", "EdtContratoDoc", Controle::Mascara, "ContratoDoc", Contrato},
                            {"Cod.Local", "edtcodlo", Controle::Mascara, "codlo", "999999; "},
                            {"Medição", "edtMedicao", Controle::Texto, "medicao", nullptr, {}, true},
                            {"Nº. Doc.", "edtNroDoc", Controle::Texto, "nroDoc", nullptr, {}, true}},
                           Periodos("dataDeDocFiscal", "dataAteDocFiscal", "edLoteEnvioAjusteDoc", "LoteEnvioDoc",
                                    "EvDateEdit14", "EvDateEdit15")),
                     Colunas("ENVIOU_DOC_TCE", "DTENVIO_DOC_TCE", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"AJUSTEEXEC", "Cod.Exec."}, {"ENVIOU_TCE_EXEC", "Enviou Exec."},
                              {"NEMPG", "Empenho"}, {"NUMSUB", "Liq."}, {"PROCLIC", "Licitação"}, {"CONTRATO", "Contrato"},
                              {"NUMEROMEDICAO", "Medição"}, {"TIPODOC", "Tipo Documento"}, {"DOCUMENTO", "N.º Doc."},
                              {"DESCRICAO", "Descrição"}, {"DTDOC", "Dt.Doc."}, {"VALORDOC", "Vlr.Doc."},
                              {"NOMECREDOR", "Fornecedor/Credor"}, {"CODLO", "Unid.Executora"},
                              {"NOMECODLO", "Nome Unidade Executora"}})});
        // Uses PKEMP and NUMSUB like the fiscal document tab, but titles NUMSUB "Parc." here and
        // "Liq." there; on this tab "Liq." is NUMLIQ. There are two independent date ranges,
        // payment (depag, atepag) and sending (from Periodos), giving 7 + 5 = 12 filters.
        a.push_back({TipoSelecao::Pag, "TabPag", "Pagamentos", "DBGrid7", "RzBitBtn6", "cbpagnaoenviado", "stspnPag1",
                     "stspnPag2", "ENVIOU_TCE", "ENVIOU_TCE",
                     {"PPag", "MenuItem5", "MarcarcomEnviada8", "PagamentoVisualizarXMLsGerados", "PAGAMENTO",
                      {"PKEMP", "NUMSUB", nullptr}},
                     Junta({{"Cód. Ajuste", "edCodAjustePag", Controle::Mascara, "edCodAjustePag", "9999999999999; "},
                            {"Cód. Execução", "edCodAjusteExecPag", Controle::Texto, "edCodAjusteExecPag"},
                            {"Licitação", "EdtProcPag", Controle::Mascara, "ProcPag", Licitacao},
                            {"Empenho", "EdtEmpPag", Controle::Texto, "EmpPag"},
                            {"Contrato", "EdtContratoPag", Controle::Mascara, "ContratoPag", Contrato},
                            {"Período de Pagamento", "depag", Controle::Data, "depag"},
                            {"à", "atepag", Controle::Data, "atepag"}},
                           Periodos("dataDePag", "dataAtePag", "edLoteEnvioAjustePag", "LoteEnvioPag", "EvDateEdit16",
                                    "EvDateEdit17")),
                     Colunas("ENVIOU_TCE", "DTENVIO_TCE", "LOTEENVIO_TCE",
                             {{"NUMAJUSTE", "Núm.Ajuste"}, {"AJUSTEEXEC", "Cod.Exec."}, {"NEMPG", "Empenho"},
                              {"NUMLIQ", "Liq."}, {"NUMSUB", "Parc."}, {"PROCLIC", "Proc.Lic."}, {"CONTRATO", "Contrato"},
                              {"NUMEROMEDICAO", "Medição"}, {"TIPODOC", "Tipo Doc."}, {"DOCUMENTO", "Nº Documento"},
                              {"ORDPGSEQ", "Ord.Pag."}, {"DTPAGO", "Dt.Pagto"}, {"VALORPAGO", "Vlr.Pagto"},
                              {"NOMEFOR", "Razão Social / Nome do Fornecedor"}})});
        return a;
    }();
    return abas;
}

}  // namespace audesp::selecao
