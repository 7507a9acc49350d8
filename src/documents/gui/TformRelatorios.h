#pragma once
// Report holders: the video-store holder TformRelatorios (named datasets "Filmes", "Locacoes",
// "Clientes", ...) and the framework holder TformModuloRelatorios. Callers fill the shared
// datasets, then: limpar(); carregar("relatorios\\FilmesLista.fr3"); [definirVariavel(...)]; mostrar().
#include <QObject>
#include <QString>

class QWidget;
class TformBanco;
class TformBancoExclusivo;

class TformRelatorioBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TformRelatorioBase() override;
    virtual void limpar();
    // Path relative to the program folder, with backslashes or slashes.
    virtual bool carregar(const QString& caminhoRelativo);
    virtual void definirVariavel(const QString& nome, const QString& valor);
    // Shows the preview modally (print, export).
    virtual void mostrar(QWidget* pai = nullptr);
    // Shortcut: limpar + carregar + mostrar.
    void mostrarModelo(const QString& caminhoRelativo, QWidget* pai = nullptr);

protected:
    QString m_modelo;
};

class TformRelatorios final : public TformRelatorioBase {
    Q_OBJECT
public:
    explicit TformRelatorios(QObject* parent = nullptr);
};

class TformModuloRelatorios final : public TformRelatorioBase {
    Q_OBJECT
public:
    explicit TformModuloRelatorios(QObject* parent = nullptr);
};

// The program-wide holders (created by the start-up; created on first use otherwise).
TformRelatorios* formRelatorios();
TformModuloRelatorios* formModuloRelatorios();
