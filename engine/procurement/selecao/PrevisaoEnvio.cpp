/*
 * Works out the date by which a bid must be sent, from its dates, state and value. PrevisaoEnvio
 * picks a base date, turns away bids that get no forecast and counts business days from there with
 * SomaDiasUteis. The holidays and the UFESP values are passed in, so one load can serve a whole
 * list.
 */
#include "procurement/selecao/PrevisaoEnvio.h"

#include <fmt/format.h>

#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"

namespace audesp {

namespace {

std::string DoisDigitos(int n) { return fmt::format("{:02d}", n); }

bool Cancelamento(const std::string& situacao)
{
    const std::string s = Maiusculas(Trim(situacao));
    return s == "ANULADA" || s == "DESERTA" || s == "FRACASSADA" || s == "REVOGADA";
}

bool ContratacaoDireta(const std::string& modalidade)
{
    const std::string m = Maiusculas(Trim(modalidade));
    return m == "DISPENSA" || m == "INEXIGIBILIDADE";
}

// The base date of the count: the earlier of adjudication and homologation (homologation on the
// same day), else the one present, else the closing.
std::optional<Date> DataBase(const DadosPrevisao& b)
{
    if (b.DTADJ && b.DTHOM) return *b.DTADJ < *b.DTHOM ? b.DTADJ : b.DTHOM;
    if (b.DTHOM) return b.DTHOM;
    if (b.DTADJ) return b.DTADJ;
    return b.DTENC;
}

}  // namespace

void Feriados::adiciona(std::string dia, std::string mes, std::string ano)
{
    dias_.emplace(Trim(dia), Trim(mes), Trim(ano));
}

bool Feriados::contem(const Date& dia) const
{
    // Day and month are compared as two-digit text: 1 May is looked up as 01 and 05. As adiciona
    // only trims, the rows must hold that form.
    const std::string d = DoisDigitos(dia.day()), m = DoisDigitos(dia.month());
    return dias_.count({d, m, "NACI"}) > 0 || dias_.count({d, m, std::to_string(dia.year())}) > 0;
}

Feriados Feriados::DoBanco(db::Connection& conexao)
{
    Feriados f;
    for (const auto& linha : conexao.query("SELECT DIA, MES, ANO FROM FERIADO").rows)
        f.adiciona(data::textoDe(linha[0]), data::textoDe(linha[1]), data::textoDe(linha[2]));
    return f;
}

Date SomaDiasUteis(int Quantidade, bool PulaFimDeSemana, bool ContaInicio, const Date& Inicio, const Feriados& feriados)
{
    if (Quantidade < 0) return Inicio;
    Date dia = ContaInicio ? Inicio : Inicio.addDays(1);
    int i = ContaInicio ? 0 : 1;
    while (i <= Quantidade) {
        const bool conta = !PulaFimDeSemana || dia.isoWeekday() < 6;
        // Five days from a Friday: the weekend is passed over, Monday to Thursday raise i from 1
        // to 5, and the next Friday ends the count. If that Friday is a holiday, i stays at 5 and
        // the search goes on to Monday.
        if (conta && (i < Quantidade || !feriados.contem(dia))) ++i;
        if (i <= Quantidade) dia = dia.addDays(1);
    }
    return dia;
}

Decimal ValorUfesp(const TabelaUfesp& ufesp, const Date& referencia)
{
    if (ufesp.empty()) return Decimal(0);
    const std::string ano = std::to_string(referencia.year());
    for (const auto& [linhaAno, valor] : ufesp)
        if (Trim(linhaAno) == ano) return valor;
    return ufesp.front().second;
}

std::optional<Decimal> ValorMinimoPrevisao(const Date& q, const TabelaUfesp& ufesp)
{
    // With a UFESP of 30.00 the minimum is 7,500.00. An empty table gives a minimum of 0.
    if (q >= Date(2019, 4, 8)) return ValorUfesp(ufesp, q).multiply(Decimal(250));
    if (q >= Date(2018, 7, 2)) return Decimal(10000);
    if (q >= Date(2018, 1, 2)) return Decimal(20000);
    if (q >= Date(2017, 7, 3)) return Decimal(30000);
    if (q >= Date(2017, 4, 3)) return Decimal(40000);
    return std::nullopt;
}

std::optional<Date> PrevisaoEnvio(const DadosPrevisao& b, const TabelaUfesp& ufesp, const Feriados& feriados)
{
    std::optional<Date> p = DataBase(b);
    // A cancelled bid is settled before the value is looked at, so it gets a date even with a
    // value of zero.
    if (Cancelamento(b.SITUACAO)) {
        if (b.DTPUB_ULTIMA_LIC) p = b.DTPUB_ULTIMA_LIC;
        if (!p || *p < Date(2016, 8, 8)) return std::nullopt;
        return SomaDiasUteis(5, true, false, *p, feriados);
    }
    if (b.VALOR1 == Decimal(0) || !p) return std::nullopt;
    // Keeps the base date before the ratification may replace p: the minimum follows q, while the
    // count starts from p.
    const Date q = *p;
    if (ContratacaoDireta(b.DESCMODLEI) && Trim(b.HOUVEPUBLIC_RATIF_TCE) == "S" && b.DTRATIF_PUBLIC_TCE)
        p = b.DTRATIF_PUBLIC_TCE;
    const std::optional<Decimal> minimo = ValorMinimoPrevisao(q, ufesp);
    if (!minimo || b.VALOR1 < *minimo) return std::nullopt;
    return SomaDiasUteis(10, true, false, *p, feriados);
}

}  // namespace audesp
