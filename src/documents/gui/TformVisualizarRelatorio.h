#pragma once
// The report preview: one page at a time with zoom, page navigation, printing, page setup and
// the exports. Esc closes, PgUp/PgDn turn pages, Ctrl+P prints.
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"

#include <QDialog>
#include <memory>
#include <optional>

class DocumentoRelatorio;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QSpinBox;
class PaginaRelatorioWidget;

class TformVisualizarRelatorio : public QDialog {
    Q_OBJECT
public:
    explicit TformVisualizarRelatorio(std::shared_ptr<DocumentoRelatorio> documento, QWidget* parent = nullptr);
    ~TformVisualizarRelatorio() override;

    std::shared_ptr<const DocumentoRelatorio> documento() const { return m_doc; }
    int paginaAtual() const { return m_pagina; } // 0-based
    void irParaPagina(int pagina);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void ajustarLargura();
    void ajustarPagina();
    // Asks for the file (platform dialog), exports with a progress indicator; false when cancelled or failed.
    bool exportarPara(FormatoExportacao formato);
    // "E-mail...": the report as a PDF in a folder of its own, attached to a new message of the
    // desktop's mail program (xdg-email). False, said, when the PDF or the mail program failed.
    bool enviarPorEmail();
    void imprimir();
    void configurarPagina();
    // Finds the next occurrence of the text in the find box (case and accents aside), shows its
    // page and marks it; false when the report does not have it (the status bar says so).
    bool localizarProximo();
    QLineEdit* campoLocalizar() const { return m_busca; }
    std::optional<Ocorrencia> ocorrenciaAtual() const { return m_ocorrencia; }
    QString textoStatus() const;

    // Prints pages [de, ate] (1-based; 0 = all) scaled to the printer's paper, with the progress
    // dialog; a cancelled job is dropped whole (false, *cancelada set).
    static bool imprimirEm(const DocumentoRelatorio& d, QPrinter& impressora, int de = 0, int ate = 0,
        bool* cancelada = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class ModoZoom { Livre, Largura, Pagina };
    void atualizar();
    QPrinter& impressora();

    std::shared_ptr<DocumentoRelatorio> m_doc;
    std::unique_ptr<QPrinter> m_impressora;
    QScrollArea* m_area = nullptr;
    PaginaRelatorioWidget* m_folha = nullptr;
    QSpinBox* m_numero = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_rotuloZoom = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_busca = nullptr;
    std::optional<Ocorrencia> m_ocorrencia;
    int m_pagina = 0;
    double m_zoom = 1.0;
    ModoZoom m_modo = ModoZoom::Largura;
};
