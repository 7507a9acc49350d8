#pragma once
// A Windows-style INI file: [sections], key=value lines, names compared without regard to case.
// Reads keep the file's order and comments; writes go through a temporary file and a rename.
#include <QString>
#include <QStringList>
#include <vector>

class IniFile {
public:
    explicit IniFile(QString caminho);
    bool carregar();                      // false when the file cannot be read (missing is fine)
    bool salvar();                        // creates folders; config-local.ini stays private
    QString ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    bool contem(const QString& secao, const QString& chave) const;
    bool temSecao(const QString& secao) const;
    void gravar(const QString& secao, const QString& chave, const QString& valor);
    QStringList chaves(const QString& secao) const;
    const QString& caminho() const { return m_caminho; }

private:
    struct Linha {
        QString secao;   // section this line belongs to
        QString chave;   // empty for comments, blanks and headers
        QString valor;
        QString texto;   // original text of non key lines
        bool cabecalho = false;
    };
    int achar(const QString& secao, const QString& chave) const;
    QString m_caminho;
    std::vector<Linha> m_linhas;
};
