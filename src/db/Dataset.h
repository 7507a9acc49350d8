#pragma once
// The one way windows see rows: a query's result held in memory with a current row, the
// states browse/insert/edit with post/cancel/delete, looked-up fields, display formats,
// client-side ordering and a table model for grids. Large text and picture columns of
// "SELECT * FROM <table>" are read when a row asks for them, not with every row.
#include "base/funcaoFormatarValor.h"

#include <QBitArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class QAbstractTableModel;
class DatasetModelo;


class Dataset : public QObject {
    Q_OBJECT
public:
    enum Estado { Inativo, Navegando, Inserindo, Editando };

    Dataset(const QString& nome, const QString& conexao, QObject* parent = nullptr);
    ~Dataset() override;

    const QString& nome() const { return m_nome; }
    QString conexao() const { return m_conexao; }
    void setConexao(const QString& conexao) { m_conexao = conexao; }

    void setSql(const QString& sql, const QVariantList& parametros = {});
    const QString& sql() const { return m_sql; }
    const QVariantList& parametros() const { return m_parametros; }
    // Table and key columns that post/delete write to. Inferred from "FROM <table>" and the
    // table's primary key when not set.
    void setTabela(const QString& tabela, const QStringList& chaves = {});
    QString tabela() const { return m_tabela; }
    void setSomenteLeitura(bool s) { m_somenteLeitura = s; }

    bool abrir();
    // Called every few hundred rows while abrir() reads, with the rows read so far; false stops
    // the reading (abrir() then fails with textoLeituraInterrompida()). Empty: not called.
    void setAoLerLinhas(std::function<bool(int lidas)> f) { m_aoLerLinhas = std::move(f); }
    static QString textoLeituraInterrompida();
    void fechar();
    bool reabrir();              // runs the query again, keeping the current row by key
    bool ativo() const { return m_estado != Inativo; }
    QString ultimoErro() const { return m_erro; }
    // A field read or set that the query does not have (a typo in a column name): each one is
    // logged with qWarning, kept here, and makes gravar() fail until the next abrir().
    const QStringList& camposInexistentes() const { return m_camposInexistentes; }

    int quantidade() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.empty(); }
    int linhaAtual() const { return m_atual; }
    bool irPara(int linha);
    bool primeiro() { return irPara(0); }
    bool ultimo() { return irPara(quantidade() - 1); }
    bool proximo();
    bool anterior();
    bool eof() const { return m_eof; }

    const QStringList& campos() const { return m_campos; }
    bool temCampo(const QString& campo) const;
    QVariant valor(const QString& campo) const;
    QVariant valor(int linha, const QString& campo) const;
    bool nulo(const QString& campo) const { return valor(campo).isNull(); }
    QString texto(const QString& campo) const { return valor(campo).toString(); }
    QString textoExibicao(const QString& campo) const { return textoExibicao(m_atual, campo); }
    QString textoExibicao(int linha, const QString& campo) const;
    void setValor(const QString& campo, const QVariant& valor);

    Estado estado() const { return m_estado; }
    bool emEdicao() const { return m_estado == Inserindo || m_estado == Editando; }
    bool inserir(); // false while a row is pending (never cancelled here)
    bool editar();
    bool gravar();
    void cancelar();
    bool excluir();
    bool localizar(const QString& campo, const QVariant& valor, bool ignorarCaixa = true);
    int procurar(const QString& campo, const QVariant& valor) const; // row index or -1

    // A looked-up field shows campoResultado of the row of `outro` whose chaveOutro equals this
    // row's campoChave; empty when there is none.
    void adicionarLookup(const QString& nomeCampo, const QString& campoChave, Dataset* outro,
        const QString& chaveOutro, const QString& campoResultado);
    void setFormato(const QString& campo, Formato formato, int digitos = 0);
    Formato formato(const QString& campo) const;
    void setRotulo(const QString& campo, const QString& rotulo);
    QString rotulo(const QString& campo) const;

    // Orders the rows held in memory; the current row moves to the first.
    void ordenar(const QString& campo, bool ascendente);
    QString campoOrdem() const { return m_campoOrdem; }
    bool ordemAscendente() const { return m_ordemAsc; }

    // Columns shown by the grid model (default: every field, lookups included).
    void setColunas(const QStringList& colunas);
    QStringList colunas() const;
    QAbstractTableModel* modelo();

signals:
    void linhaAtualMudou(int linha);
    void aberto();
    void estadoMudou();

private:
    friend class DatasetModelo;
    struct Linha {
        QVector<QVariant> v;
        QBitArray blobLido;
    };
    struct LookupDef {
        QString campoChave;
        Dataset* outro = nullptr;
        QString chaveOutro;
        QString campoResultado;
    };
    int indiceCampo(const QString& campo) const;
    bool carregarBlob(int linha, int indice) const;
    QString montarSql(QStringList* camposBlob) const;
    void inferirTabela();
    void invalidarIndices() const;
    void setAtual(int linha);
    QVariant normalizar(const QVariant& v, int indice) const;
    void campoInexistente(const QString& campo) const;
    // What a write inside an open transaction changed in memory, put back if it rolls back.
    struct Antes {
        Estado estado;
        int atual;
        int geracao;
        int posicao;       // row written or removed
        bool inserida;     // the write appended a row
        bool removida;     // the write removed a row
        Linha linha;       // the row as it was
        Linha buffer;
        QVector<bool> alterado;
    };
    void lembrarAntes(const Antes& a);
    void restaurar(const Antes& a);

    QString m_nome, m_conexao, m_sql, m_tabela, m_campoOrdem;
    mutable QString m_erro;
    mutable QStringList m_camposInexistentes;
    int m_geracao = 0; // bumped by abrir(): rows held before it are gone
    QVariantList m_parametros;
    QStringList m_chaves, m_campos, m_colunas;
    QVector<bool> m_ehBlob;
    QVector<int> m_escala;
    bool m_tabelaDefinida = false, m_somenteLeitura = false, m_ordemAsc = true, m_eof = false;
    mutable std::vector<Linha> m_linhas;
    int m_atual = -1;
    Estado m_estado = Inativo;
    Linha m_buffer;
    QVector<bool> m_alterado;
    QHash<QString, LookupDef> m_lookups;
    QHash<QString, QPair<Formato, int>> m_formatos;
    QHash<QString, QString> m_rotulos;
    mutable QHash<QString, QHash<QString, int>> m_indices;
    DatasetModelo* m_modelo = nullptr;
    std::function<bool(int)> m_aoLerLinhas;
};

// Clears what datasets remember about tables (after the schema changed).
void datasetEsquecerEstruturas();
