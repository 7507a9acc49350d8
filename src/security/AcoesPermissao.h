#pragma once
// The permission actions every guarded operation names, with the caption and group the
// permission editor shows them under, the ready-made profiles and the boxes that tick others.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

enum class GrupoPermissao {
    Cadastros,  // "Cadastros/Edições/Modificações"
    Pesquisas,  // "Pesquisas/Consultas/Visualizações"
    Exclusoes,  // "Exclusões/Estornos/Edições Importantes"
    Locadora,   // the counter's own actions
    Nenhum,     // AcessoTotalAoSistema, on its own below the groups
};

struct AcaoPermissao {
    QString nome;     // exactly as stored in PER_ACAO
    QString legenda;  // caption of the editor's box
    GrupoPermissao grupo;
};

// All 50 actions, in the order of the editor's groups.
const QList<AcaoPermissao>& acoesPermissao();
QStringList nomesAcoesPermissao();
const AcaoPermissao* acaoPermissao(const QString& nome);
QString legendaGrupoPermissao(GrupoPermissao grupo);

inline QString acaoAcessoTotal() { return QStringLiteral("AcessoTotalAoSistema"); }

enum class PerfilPermissao { Funcionario, Supervisor, Gerente, Administrador };
// The boxes a profile ticks, links already applied.
QSet<QString> perfilPermissoes(PerfilPermissao perfil);
// Boxes ticked together: AcessoTotalAoSistema ticks every box; opening or closing the till
// needs to see it, so AbriroCaixa/FecharoCaixa tick ConsultarCaixaControle.
QSet<QString> aplicarVinculosPermissao(QSet<QString> marcadas);
