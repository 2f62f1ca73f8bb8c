#include "reports/Relatorio.h"

#include <QDateTime>
#include <QTextDocument>

namespace {

QString escapa(const QString& texto) { return texto.toHtmlEscaped(); }

QString alinhamentoHtml(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

QString simNao(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

QByteArray LayoutRelatorio::serializa() const
{
    QStringList linhas;
    linhas << QStringLiteral("layout=1")
           << QStringLiteral("paisagem=") + simNao(paisagem)
           << QStringLiteral("fonte=") + QString::number(tamanhoFonte)
           << QStringLiteral("margem=") + QString::number(margemMm)
           << QStringLiteral("titulo=") + QString(titulo).replace(QLatin1Char('\n'), QLatin1Char(' '))
           << QStringLiteral("data_impressao=") + simNao(dataImpressao)
           << QStringLiteral("colunas_ocultas=") + colunasOcultas.join(QLatin1Char(';'));
    return linhas.join(QLatin1Char('\n')).toUtf8() + '\n';
}

LayoutRelatorio LayoutRelatorio::le(const QByteArray& dados)
{
    LayoutRelatorio layout;
    for (const QString& linha : QString::fromUtf8(dados).split(QLatin1Char('\n'))) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        const QString chave = linha.left(igual).trimmed().toLower();
        const QString valor = linha.mid(igual + 1);
        bool ok = false;
        if (chave == QLatin1String("paisagem"))
            layout.paisagem = valor.trimmed() == QLatin1String("S");
        else if (chave == QLatin1String("fonte")) {
            const int v = valor.toInt(&ok);
            if (ok && v >= 4 && v <= 48)
                layout.tamanhoFonte = v;
        } else if (chave == QLatin1String("margem")) {
            const int v = valor.toInt(&ok);
            if (ok && v >= 0 && v <= 60)
                layout.margemMm = v;
        } else if (chave == QLatin1String("titulo"))
            layout.titulo = valor;
        else if (chave == QLatin1String("data_impressao"))
            layout.dataImpressao = valor.trimmed() == QLatin1String("S");
        else if (chave == QLatin1String("colunas_ocultas"))
            layout.colunasOcultas = valor.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return layout;
}

Relatorio Relatorio::deMemo(const QString& titulo, const QStringList& linhas)
{
    Relatorio r;
    r.nome = QStringLiteral("ppLogErros");
    r.titulo = titulo;
    r.memo = linhas;
    return r;
}

void Relatorio::montaDocumento(QTextDocument& documento) const
{
    QString html;
    html += QStringLiteral("<html><body style=\"font-size:%1pt\">").arg(layout.tamanhoFonte);
    const QString tituloImpresso = layout.titulo.isEmpty() ? titulo : layout.titulo;
    html += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(escapa(tituloImpresso));
    for (const QString& linha : cabecalho)
        html += QStringLiteral("<p align=\"center\">%1</p>").arg(escapa(linha));

    QList<int> visiveis;
    for (int i = 0; i < colunas.size(); ++i)
        if (!layout.colunasOcultas.contains(colunas[i].titulo))
            visiveis << i;
    if (!colunas.isEmpty() && !linhas.isEmpty()) {
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><thead><tr>");
        for (int i : visiveis)
            html += QStringLiteral("<th align=\"%1\">%2</th>").arg(alinhamentoHtml(colunas[i].alinhamento), escapa(colunas[i].titulo));
        html += QStringLiteral("</tr></thead>");
        for (const QStringList& linha : linhas) {
            html += QStringLiteral("<tr>");
            for (int i : visiveis)
                html += QStringLiteral("<td align=\"%1\">%2</td>")
                            .arg(alinhamentoHtml(colunas[i].alinhamento), escapa(linha.value(i)));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    for (const QString& linha : memo)
        html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(linha.isEmpty() ? QStringLiteral("&nbsp;") : escapa(linha));
    if (vazio())
        html += QStringLiteral("<p>Nenhum registro</p>");
    if (layout.dataImpressao)
        html += QStringLiteral("<p align=\"right\"><i>Impresso em %1</i></p>")
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    html += QStringLiteral("</body></html>");
    documento.setHtml(html);
}
