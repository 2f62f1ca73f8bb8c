/*
 * Describes the revenue current accounts as two filled-in descriptors, one without and one with
 * the application code, built once in the constructor from the same set of texts. A builder gets
 * one of them through variante, by a switch in its context, and calls back into this object
 * through the descriptor's ganchos pointer. The hooks convert the revenue and application codes
 * and decide whether the forecast month's element is left out. Select lists, groupings, keys,
 * conversions and messages depend on the same two flags, so a column added to one of them usually
 * has to be added to the others.
 */
#include "monthly/contascorrentes/ReceitaContaCorrente.h"

#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

TipoReceita::TipoReceita(const TextosReceita& textos) : textos_(textos)
{
    monta(semVinculo_, false);
    monta(comVinculo_, true);
}

// Fills one descriptor for the given `vinculo`; whether the forecast month takes part comes from
// textos_, so it is the same for both. Texts put together at run time go through folha.guarda,
// since the descriptor must not refer to strings local to this method; literals are assigned
// directly.
void TipoReceita::monta(FolhaMontada& folha, bool vinculo)
{
    const bool mes = textos_.mesDaPrevisao;
    const std::string prefixoErro(textos_.prefixoErro);
    const std::string prefixo(textos_.prefixo);
    DescritorContaCorrente& d = folha.descritor;
    d.tipo = textos_.tipo;

    d.selecaoVerificacao = folha.guarda(std::string("CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.VINGRUPO, "
                                                    "CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
                                                    "CONDIA_TCE.BALCO") +
                                        (mes ? ", CONDIA_TCE.MES" : ""));
    d.obrigatorias = {{"CODRE", "CONDIA_TCE.CODRE", "**Campo Código da Receita (CODRE) não pode ser vazio"},
                      {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"}};
    if (vinculo)
        d.obrigatorias.insert(
            d.obrigatorias.end(),
            {{"VINGRUPO", "", "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
             {"VINCODIGO", "", "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"}});
    if (mes)
        d.obrigatorias.push_back(
            {"MES", "CONDIA_TCE.MES", "**Campo Mês da Previsão de Receita (MES) não pode ser vazio"});
    // The account and entity checks are appended last, after the optional ones, so they close the
    // list in every variant.
    d.obrigatorias.insert(d.obrigatorias.end(), {ObrigatoriaConta, ObrigatoriaUG});
    d.ordemVerificacao = "1";
    d.tagVerificacao = textos_.tag;

    // The details: with the switch the application code, a missing one counting as "000".
    const std::string detalhes = std::string("CONDIA_TCE.BALCO,{UG} AS UG,CONDIA_TCE.FONGRUPO,") +
                                 (vinculo ? AUDESP_VINCULO_OU_ZEROS "," : "") + (mes ? "CONDIA_TCE.MES," : "") +
                                 "SUBSTRING(CONDIA_TCE.CODRE FROM 1 FOR 10) CODRE";
    const std::string_view selecao = folha.guarda(detalhes);
    // The count must match the items of `detalhes`: four fixed ones (BALCO, UG, FONGRUPO, CODRE),
    // two for the application code and one for the month. With both options that is 4 + 2 + 1 = 7;
    // a wrong count would leave a selected column ungrouped or group by a position that does not
    // exist.
    const std::string_view agrupamento = folha.guarda(Posicoes(4 + (vinculo ? 2 : 0) + (mes ? 1 : 0)));
    const std::string_view ordem =
        mes ? (vinculo ? "CONDIA_TCE.BALCO,{UG},FONGRUPO,CONDIA_TCE.MES " : "CONDIA_TCE.BALCO,{UG},FONGRUPO,MES ")
            : "CONDIA_TCE.BALCO,{UG},CONDIA_TCE.FONGRUPO";
    d.selecaoDetalhamento = selecao;
    d.agrupamentoDetalhamento = agrupamento;
    d.ordemDetalhamento = ordem;
    d.tagDetalhamento = textos_.tag;
    d.linhaDetalhamento =
        folha.guarda(std::string("CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; FONTE: {FONGRUPO}") +
                     (vinculo ? "; VINCULO: {VINGRUPO}.{VINCODIGO}" : "") + (mes ? "; MÊS: {MES}" : "") +
                     "; RECEITA: {CODRE} == SALDO: {SALDO}");

    d.selecaoSaldos = selecao;
    d.agrupamentoSaldos = agrupamento;
    // With the month, the opening balances are ordered by account and entity alone, so their rows
    // within one account follow no set order of source or month; the movement keeps the full
    // order.
    d.ordemSaldoAnterior = mes ? "CONDIA_TCE.BALCO,{UG}" : ordem;
    d.ordemMovimento = ordem;
    const std::string vinculos = vinculo ? "VINGRUPO;VINCODIGO;" : "";
    // These are names from the select list above. With both options the key is
    // UG;BALCO;FONGRUPO;VINGRUPO;VINCODIGO;MES;CODRE, so it covers all seven grouped columns.
    d.chaveSaldoAnterior =
        folha.guarda(mes ? "UG;BALCO;FONGRUPO;" + vinculos + "MES;CODRE" : "BALCO;UG;FONGRUPO;" + vinculos + "CODRE");
    // This key uses the names of the converted columns instead. The diary's MES is converted to
    // MESPREV, so the MES here is a separate column from the forecast month.
    d.chaveMesAnterior = folha.guarda(std::string("EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;FONTERECURSOS;CLASSIFICACAO") +
                                      (vinculo ? ";CODIGOAPLICACAO" : "") + (mes ? ";MESPREV" : ""));
    d.prefixoErro = textos_.prefixoErro;
    // The entries with Regra::Gancho are worked out by converteCampo and carry no message here,
    // because the hook reports its own errors.
    d.conversoes = {{"CODRE", "CLASSIFICACAO", Regra::Gancho, "", false},
                    {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda,
                     folha.guarda(prefixoErro + "CAMPO \"FONGRUPO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"), true}};
    // One entry stands for both parts of the application code: the hook receives the whole
    // movement row, so VINCODIGO needs no conversion of its own.
    if (vinculo) d.conversoes.push_back({"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", false});
    if (mes)
        d.conversoes.push_back({"MES", "MESPREV", Regra::Inteiro,
                                folha.guarda(prefixoErro + "CAMPO \"MES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"), true});

    // The shared tail of the three messages below. Its placeholders are converted column names,
    // and the application code is named only in the variant that converts it.
    const std::string receita = std::string("CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, ") +
                                (vinculo ? "CODIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, " : "") +
                                "CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}";
    const std::string nomeada = prefixo + std::string(textos_.receitaNomeada) + receita;
    d.mensagemNaturezaInvertida =
        folha.guarda(nomeada + " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
    d.mensagemDiferenca = folha.guarda(prefixo +
                                       "SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                                       "DIÁRIO ({SALDOINICIAL}) PARA A RECEITA >= " +
                                       receita + "!");
    d.mensagemNaoEncontrado = folha.guarda(nomeada + " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!");
    d.mensagemGravacao = textos_.mensagemGravacao;

    // CodigoAplicacao is listed in both variants, though only the one with the switch has a
    // conversion for it; its form is therefore the one for a text that may be empty.
    d.elementos = {{"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                   {"ClassificacaoEconomicaReceita", "CLASSIFICACAO", FormaElemento::Texto},
                   {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                   {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio}};
    if (mes) d.elementos.push_back({"Mes", "MESPREV", FormaElemento::Inteiro});
    // The descriptor points back to this object, so this object has to stay alive and at the same
    // address while a builder uses the descriptor.
    d.ganchos = this;
}

const DescritorContaCorrente* TipoReceita::variante(const ContextoContaCorrente& ctx, const TdmMensais&) const
{
    // textos_.vinculo is a pointer to a member of the context, so each set of texts chooses which
    // switch of `ctx` selects the variant.
    return &folha(ctx.*textos_.vinculo);
}

void TipoReceita::converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro) const
{
    const std::string prefixoErro(textos_.prefixoErro);
    // Any destination other than CODIGOAPLICACAO is handled as the revenue code, so a further hook
    // conversion needs its own branch before that part.
    if (c.destino == "CODIGOAPLICACAO") {
        DefineCodigoAplicacao(b, movimento, registro, VinculoOpcional(prefixoErro));
        return;
    }
    // The revenue code is stored as selected, also when the court does not take it.
    const std::string codigo = movimento.texto("CODRE");
    if (!ConfereCodigoReceita(b, codigo)) {
        b.memo(prefixoErro + std::string(textos_.codigoInvalido) + codigo + " INVÁLIDO PARA AUDESP");
        b.marcaErro();
    }
    // The value itself is passed on, not `codigo`: a NULL CODRE reads as an empty text there but
    // stays NULL here.
    registro.define("CLASSIFICACAO", movimento.valor("CODRE"));
}

// A stored row without its forecast month (a row of another entity's file, or a posting without the
// month) would give the element the month 0: it is left out and the row is reported.
bool TipoReceita::omiteElemento(ConstrutorContaCorrente& b, std::string_view caminho,
                                const LeituraSequencial& linha) const
{
    // The path is tested first because MESPREV is looked up only for the Mes element; reading a
    // column the result does not have would throw. Returning false leaves the element in place.
    if (caminho != "Mes" || !linha.nulo("MESPREV")) return false;
    b.memo(std::string(textos_.prefixo) +
           "MÊS DA PREVISÃO NÃO INFORMADO PARA A RECEITA >= CLASSIFICAÇÃO: " + linha.texto("CLASSIFICACAO") +
           ", FONTE DE RECURSO: " + linha.texto("FONTERECURSOS") + ", CONTA CONTABIL: " + linha.texto("CONTACONTABIL") +
           ", ENTIDADE KOVA: " + linha.texto("ENTIDADE_KOVA") + ": ITEM GERADO SEM O MÊS!");
    b.marcaErro();
    return true;
}

}  // namespace audesp::contascorrentes
