#include "procurement/SecoesObjeto.h"

#include <limits>

#include "common/ErroConversao.h"

namespace audesp {

std::string AbreLotes(PreenchimentoLicitacao& r, int numlic)
{
    std::string tipoLic = TipoDeJulgamento(r, numlic);
    db::TClientDataSet& lotes = r.aux1();
    r.abre(lotes, TAUDESP_LicSQL::sql_loteItemFicha(tipoLic, numlic));
    if (lotes.isEmpty()) r.log("Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: ");
    return tipoLic;
}

std::optional<std::int32_t> InteiroQueCabe(std::string_view texto)
{
    const std::string digitos = DigitosDe(texto);
    const auto primeiro = digitos.find_first_not_of('0');
    if (digitos.empty()) return std::nullopt;
    if (primeiro == std::string::npos) return 0;
    if (digitos.size() - primeiro > 10) return std::nullopt;
    const std::int64_t valor = std::stoll(digitos.substr(primeiro));
    if (valor > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(valor);
}

std::int32_t ObjetoDaLicitacao(PreenchimentoLicitacao& r)
{
    if (auto objeto = InteiroQueCabe(TextoDoCampo(r.principal().field("ObjetoLicitacao")))) return *objeto;
    r.log("Licitação: O \"Objeto da licitação\"" + NaoPodeSerVazio);
    return 0;
}

std::string TextoOuZero(PreenchimentoLicitacao& r, const db::Field& campo, const std::string& rotulo,
                        std::size_t limite, const std::string& complemento)
{
    const std::string texto = TextoDoCampo(campo);
    const std::string aparado = Trim(texto);
    if (aparado.empty()) {
        r.logSemProcesso(rotulo + " não pode ser vazio para " + complemento + r.processo());
        return "0";
    }
    if (limite > 0 && ContaCaracteres(aparado) > limite) {
        r.logSemProcesso(rotulo + " não pode conter mais que " + std::to_string(limite) + " caracteres para " +
                         complemento + r.processo());
        return "0";
    }
    return texto;
}

std::string NumeroDoProcesso(PreenchimentoLicitacao& r, const db::Field& campo)
{
    const std::string texto = TextoDoCampo(campo);
    const std::string aparado = Trim(texto);
    const std::string rotulo = "Licitação: O \"Número do Processo Administrativo\"";
    if (aparado.empty()) {
        r.log(rotulo + NaoPodeSerVazio);
        return "0";
    }
    if (aparado != SoNumeros(aparado) || aparado.size() > 8) {
        r.log(rotulo + " não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo Licitatório: ");
        return "0";
    }
    return texto;
}

std::optional<std::string> ValorPositivo(const db::Field& campo)
{
    if (campo.isNull()) return std::nullopt;
    const Decimal escrito = campo.asDecimal().round(4, Arredondamento::MeioPar).round(2, Arredondamento::MeioPar);
    if (escrito <= Decimal()) return std::nullopt;
    return escrito.toString(2);
}

std::optional<std::int32_t> Inteiro32DosDigitos(std::string_view texto)
{
    if (DigitosDe(texto).empty()) return std::nullopt;
    if (auto valor = InteiroQueCabe(texto)) return valor;
    throw ErroConversao::Inteiro(DigitosDe(texto));
}

}  // namespace audesp
