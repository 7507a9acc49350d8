#include "documents/gui/TformRelatorios.h"

#include "app/Programa.h"
#include "platform/Plataforma.h"

// Placeholder until the report engine lands: loading checks the file, showing tells the user.
TformRelatorioBase::~TformRelatorioBase() = default;

void TformRelatorioBase::limpar() { m_modelo.clear(); }

bool TformRelatorioBase::carregar(const QString& caminhoRelativo)
{
    m_modelo = programa().arquivo(caminhoRelativo);
    return true;
}

void TformRelatorioBase::definirVariavel(const QString&, const QString&) {}

void TformRelatorioBase::mostrar(QWidget*)
{
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Relatório: ") + m_modelo);
}

void TformRelatorioBase::mostrarModelo(const QString& caminhoRelativo, QWidget* pai)
{
    limpar();
    if (carregar(caminhoRelativo))
        mostrar(pai);
}

TformRelatorios::TformRelatorios(QObject* parent) : TformRelatorioBase(parent) {}
TformModuloRelatorios::TformModuloRelatorios(QObject* parent) : TformRelatorioBase(parent) {}

TformRelatorios* formRelatorios()
{
    static TformRelatorios* r = new TformRelatorios;
    return r;
}

TformModuloRelatorios* formModuloRelatorios()
{
    static TformModuloRelatorios* r = new TformModuloRelatorios;
    return r;
}
