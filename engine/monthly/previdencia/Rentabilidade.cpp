#include "monthly/previdencia/Rentabilidade.h"

#include <string>

#include "monthly/TdmMensais.h"
#include "monthly/previdencia/Demonstrativo.h"
#include "monthly/previdencia/ElementosDoFundo.h"
#include "xml/tribunal/AUDESP_DREI_2020_A.h"

namespace audesp::previdencia {

namespace {

namespace drei = AUDESP_DREI_2020_A;

// A value of the statement: its element, its column, whether it is the date, and the step label its
// row of the file list takes as caption.
struct Valor {
    const char* elemento;
    const char* coluna;
    bool data;
    const char* rotulo;
};

// In the order of the document.
const Valor Valores[] = {
    {"RentabilidadeAcumuladaAteoTrimestre", "RENTACUM", false, "Rentabilidade Acumulada até o Trimestre: "},
    {"DataUltimaAvaliacaoAtuarial", "DTAVALIACAO", true, "Data da Ultima Avaliação Atuarial: "},
    {"MetaRentabilidadeUltimaAvaliacaoAtuarialSemInflacao", "RENTMETA", false,
     "Meta de Rentabilidade na Ultima Avaliação Atuarial sem Inflação: "},
    {"InflacaoAcumuladaAteoTrimestre", "INFLACUM", false, "Inflação Acumulada até o Trimestre: "},
};

// The quarter a month closes ("1º Trimestre" for March...); empty for any other month.
std::string NomeDoTrimestre(int mes)
{
    if (mes < 1 || mes > 12 || mes % 3 != 0) return {};
    return std::to_string(mes / 3) + "º Trimestre";
}

// The column's value for its element: the amount through four decimals, the date (none when empty).
XmlValor ValorDoCampo(const Valor& v, const db::Field& campo)
{
    if (!v.data) return QuantiaDe(campo);
    return campo.isNull() ? XmlValor{} : XmlValor{campo.asDate()};
}

void EscreveRentabilidade(Demonstrativo& demonstrativo, drei::TXMLDREI_t& raiz, db::TClientDataSet& linha)
{
    drei::TXMLRentabilidadeEvolucao_t& evolucao = *raiz.GetRentabilidadeEvolucao();
    ElementosDoFundo elementos(evolucao);
    demonstrativo.ponte().alteraLabel("     Rentabilidade de Investimento");
    for (const Valor& v : Valores) {
        const XmlValor valor = ValorDoCampo(v, linha.field(v.coluna));
        elementos.grava(v.elemento, valor);
        demonstrativo.ponte().alteraLabel(v.rotulo);
        demonstrativo.linhaDeValor(TextoDoValor(v.data ? XmlEspecie::Data : XmlEspecie::Valor, valor),
                                   StatusArquivo::Concluido);
    }
    GravaObservacao(evolucao, linha.field("OBS"));
}

}  // namespace

void GeradorRentabilidade::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    Demonstrativo demonstrativo(dm_, DocumentoPrevidencia::Rentabilidade, contexto, ponte);
    if (!demonstrativo.le("ADP_DREI", "Valores do DREI não foram definidos para o " + NomeDoTrimestre(contexto.mes) +
                                          ", clique no botão \"Previdência\" > \"Rentabilidade de Investimentos "
                                          "(DREI)\" e informe"))
        return;
    demonstrativo.gera<drei::TXMLDREI_t>([&demonstrativo](drei::TXMLDREI_t& raiz, db::TClientDataSet& linha) {
        EscreveRentabilidade(demonstrativo, raiz, linha);
    });
}

}  // namespace audesp::previdencia
