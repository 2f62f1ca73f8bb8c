#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF file, as pdftotext reads it (empty when it cannot be read).
inline QString textoDoPdf(const QString& arquivo)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

inline void esperaContem(const QString& texto, const QStringList& trechos)
{
    for (const auto& t : trechos)
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << " missing from:\n" << texto.toStdString();
}
