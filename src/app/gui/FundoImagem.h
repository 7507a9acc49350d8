#pragma once
// The main window's client area: logo.jpg stretched over all of it (ImgFundo).
#include <QPixmap>
#include <QWidget>

class FundoImagem : public QWidget {
    Q_OBJECT
public:
    explicit FundoImagem(QWidget* parent = nullptr);
    // A missing or unreadable file leaves the area without a picture.
    bool carregar(const QString& arquivo);
    bool temImagem() const { return !m_imagem.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_imagem;
};
