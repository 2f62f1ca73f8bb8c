#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

// The image module: the icons the windows share. Image 0 is the sort mark that the lookups draw in
// the title of the sorted column.
class TDMImg : public QObject {
    Q_OBJECT
public:
    explicit TDMImg(QObject* parent = nullptr);

    enum Imagem { MarcaOrdem = 0, Ok, Erro, Aviso, Pasta, Arquivo, Imprimir, Sair };
    QIcon Img(Imagem indice) const { return imagens_.value(indice); }

private:
    QList<QIcon> imagens_;
};
