/*
 * Registers, through plataformaInstalar, an INotificacoes implementation that passes each exibir
 * call unchanged to funcaoExibirNotificacao.
 */
#include "app/gui/NotificacoesGui.h"

#include "app/gui/funcaoExibirNotificacao.h"
#include "platform/Plataforma.h"

namespace {
class NotificacoesGui final : public INotificacoes {
public:
    void exibir(QWidget* dono, const QString& tipo, const QString& titulo, int altura, int largura,
        const QString& mensagem) override
    {
        funcaoExibirNotificacao(dono, tipo, titulo, altura, largura, mensagem);
    }
};
} // namespace

void notificacoesGuiInstalar()
{
    // Static so the pointer handed to the platform stays valid for the rest of the program.
    static NotificacoesGui n;
    Plataforma p;
    p.notificacoes = &n;
    plataformaInstalar(p);
}
