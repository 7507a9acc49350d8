/*
 * Runs the permissions entry: a full-access check, an employee picked through a replaceable
 * selector, a refusal for employee 1, then the editor, shown modally for the picked code and name.
 */
#include "security/gui/funcaoAbrirPermissoes.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"
#include "security/AcoesPermissao.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/uEscolherFuncionario.h"
#include "security/gui/uModuloPermissoes.h"

#include <QLineEdit>

// Returned by reference so other code can swap the picker; an empty selector makes abrirPermissoes
// return without doing anything.
SeletorFuncionario& seletorFuncionarioPermissoes()
{
    static SeletorFuncionario s = escolherFuncionario;
    return s;
}

void abrirPermissoes(QWidget* pai)
{
    if (!verificarPermissaoOuAvisar(acaoAcessoTotal(), programa().legendaMensagemVersao()))
        return;
    int codigo = 0;
    QString nome;
    if (!seletorFuncionarioPermissoes() || !seletorFuncionarioPermissoes()(pai, &codigo, &nome))
        return;
    if (codigo == 1) {
        mensagem(Icone::Aviso, programa().legendaMensagemVersao(),
            QStringLiteral("O funcionário 1 tem que ter direito total sobre o programa, não pode ser modificado!"));
        return;
    }
    TformModuloPermissoes editor(pai);
    editor.funcionario_sendo_editado = codigo;
    editor.ed_funcionario_nome->setText(QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ") + nome);
    editor.exec();
}
