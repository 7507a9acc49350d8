/*
 * Employee rules behind the record dialog: a search definition built once and handed to the shared
 * search builder, the checks before a save, the stored password's state and hash, the save itself
 * and the guarded delete. salvarFuncionario and excluirFuncionario run their steps through
 * emTransacao, so a false from any step leaves nothing written. The delete locks the row with
 * travarLinha and then asks the same bloqueio helper that bloqueioExclusaoFuncionario runs in a
 * read-only transaction. senhaNoRegistro fills the dataset before the `gravar` callback posts it,
 * so the hash goes out with the row.
 */
#include "registries/Funcionarios.h"

#include "db/Dataset.h"
#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "registries/funcaoVerificarEmail.h"
#include "security/AutoLogin.h"
#include "security/funcaoSenha.h"

namespace {
using T = TipoCondicao;

// Another till may add a row with the same name between the check and the post: the unique index
// refuses it, and that is the same answer.
bool erroNomeDuplicado(const QString& erro) { return erro.contains(QStringLiteral("UQ_FUNCIONARIOS_NOME"), Qt::CaseInsensitive); }
} // namespace

// Built once, on the first call, by a lambda that initialises a function-local static. Every
// search field also becomes an ordering at the same index, so `campo` and `ordenar` share one
// numbering.
const DefinicaoPesquisa& definicaoPesquisaFuncionarios()
{
    static const DefinicaoPesquisa d = [] {
        DefinicaoPesquisa r;
        r.tabela = QStringLiteral("FUNCIONARIOS");
        r.colunaNome = QStringLiteral("FUN_NOME");
        r.campos = {
            campoPesquisa("CÓDIGO", "FUN_CODIGO", T::Inteiro),
            campoPesquisa("NOME", "FUN_NOME", T::Contem),
            campoPesquisa("SEXO", "FUN_SEXO", T::Contem),
            campoPesquisa("ESTADO CIVIL", "FUN_CIVIL", T::Contem),
            campoPesquisa("CPF", "FUN_DOC_FIN", T::Documento),
            campoPesquisa("IDENTIDADE", "FUN_DOC_ID", T::Exato),
            campoPesquisa("DT. NASCIMENTO", "FUN_NASCIMENTO", T::Data),
            campoPesquisa("TELEFONE", "FUN_TELEFONE", T::Exato),
            campoPesquisa("FAX", "FUN_FAX", T::Exato),
            campoPesquisa("CELULAR", "FUN_CELULAR", T::Exato),
            campoPesquisa("E-MAIL", "FUN_EMAIL", T::Contem),
            campoPesquisa("DT. CADASTRO", "FUN_CADASTRO", T::Data),
            campoPesquisa("DT. ALTERAÇÃO", "FUN_ALTERACAO", T::Data),
            campoPesquisa("LOGADOURO", "FUN_LOGADOURO", T::Contem),
            campoPesquisa("BAIRRO", "FUN_BAIRRO", T::Contem),
            campoPesquisa("CEP", "FUN_CEP", T::Exato),
            campoPesquisa("CIDADE", "FUN_CIDADE", T::Contem),
            campoPesquisa("ESTADO", "FUN_ESTADO", T::Contem),
            campoPesquisa("PAÍS", "FUN_PAIS", T::Contem),
            campoPesquisa("FUNÇÃO", "FUN_FUNCAO", T::Contem),
            campoPesquisa("SALÁRIO", "FUN_SALARIO", T::Dinheiro),
            campoPesquisa("DT. ADMISSÃO", "FUN_ADMISSAO", T::Data),
            campoPesquisa("CARTEIRA DE TRABALHO", "FUN_CARTEIRA", T::Exato),
            campoPesquisa("NÚMERO DO PIS", "FUN_PIS", T::Exato),
        };
        // Index 1 of campos is NOME (FUN_NOME), so a new search filters and sorts by name.
        r.campoPadrao = 1;
        r.ordenacaoPadrao = 1;
        for (const CampoPesquisa& c : r.campos)
            r.ordenacoes << qMakePair(c.legenda, c.coluna);
        // Code, CPF, telephone, fax, mobile and CEP are marked as digit columns; identity, work
        // card and PIS are not, although they are also matched exactly.
        r.colunasDigitos = QStringList{QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_DOC_FIN"), QStringLiteral("FUN_TELEFONE"),
            QStringLiteral("FUN_FAX"), QStringLiteral("FUN_CELULAR"), QStringLiteral("FUN_CEP")};
        return r;
    }();
    return d;
}

// A reference into the static definition, valid for the whole run; its order is the combo's order.
const QList<CampoPesquisa>& tabelaPesquisaFuncionarios() { return definicaoPesquisaFuncionarios().campos; }

ConsultaSql consultaFuncionarios(int campo, const QString& texto, int ordenar, bool descendente)
{
    // `campo` indexes campos and `ordenar` indexes ordenacoes, which were built in the same order.
    return consultaPesquisaRegistro(definicaoPesquisaFuncionarios(), campo, texto, ordenar, descendente);
}

// The checks run in the order name, password, e-mail, and the first failure is returned.
FalhaFuncionario validarFuncionario(const FichaFuncionario& f, bool emailDeTodos, const QString& senhaPadrao)
{
    if (f.nome.trimmed().isEmpty())
        return FalhaFuncionario::Nome;
    // A new employee, or one stored without any password, could never log in.
    if (f.senhaDigitada.isEmpty() && (f.codigo <= 0 || !f.temSenhaGuardada))
        return FalhaFuncionario::Senha;
    // Whether the password after this save is the default one: with nothing typed it is the stored
    // password's flag, otherwise the typed text compared with senhaPadrao. A default password
    // skips the e-mail test. Example: employee 5 types a new password with emailDeTodos false, so
    // no e-mail is required; employee 1 doing the same needs a valid one.
    const bool padrao = f.senhaDigitada.isEmpty() ? f.senhaGuardadaPadrao : f.senhaDigitada == senhaPadrao;
    if (!padrao && (emailDeTodos || f.codigo == 1) && !funcaoVerificarEmail(f.email.trimmed()))
        return FalhaFuncionario::Email;
    return FalhaFuncionario::Nenhuma;
}

std::optional<SituacaoSenha> situacaoSenhaFuncionario(int codigo, const QString& senhaPadrao, QString* erro)
{
    bool existe = false;
    // An empty optional means the read failed and `erro` says why; a missing employee comes back
    // as `existe` false instead.
    const auto g = lerSenhaGuardada(codigo, &existe, erro);
    if (!g)
        return std::nullopt;
    SituacaoSenha s;
    // Stored means a hash or a plain text is present, so a row with neither counts as having no
    // password.
    s.guardada = existe && (!g->hash.isEmpty() || !g->texto.isEmpty());
    // Checked only when something is stored; conferirSenha matches the default text against the
    // stored hash or text.
    s.padrao = s.guardada && conferirSenha(senhaPadrao, *g);
    return s;
}

bool senhaNoRegistro(Dataset& funcionarios, const QString& digitada, QString* erro)
{
    // Nothing typed: the stored password stays and the row is left untouched.
    if (digitada.isEmpty())
        return true;
    const QString hash = hashSenha(digitada);
    // An empty hash is taken as a failure to protect the password, and the row is left as it was.
    if (hash.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível proteger a senha.");
        return false;
    }
    funcionarios.setValor(QStringLiteral("FUN_SENHA_HASH"), hash);
    // A typed null QString value clears the plain-text column, so only the hash is left in the
    // row.
    funcionarios.setValor(QStringLiteral("FUN_SENHA"), QVariant(QMetaType(QMetaType::QString)));
    return true;
}

ResultadoGravacaoFuncionario salvarFuncionario(int codigo, const QString& nome, const QString& senhaDigitada,
    const std::function<bool(QString*)>& gravar, QString* erro)
{
    bool duplicado = false;
    // Read before the transaction: checking a hash is slow, and the old password only decides
    // whether the automatic logins end.
    bool senhaMudou = false;
    // Only an existing employee with a typed password can change it; a failed or empty read of the
    // old one counts as a change.
    if (codigo > 0 && !senhaDigitada.isEmpty()) {
        const auto antiga = lerSenhaGuardada(codigo);
        senhaMudou = !antiga || !conferirSenha(senhaDigitada, *antiga);
    }
    const bool ok = emTransacao([&](Transacao& t, QString* e) {
            duplicado = false;
            // Compares the trimmed name against every other code; for a new employee `codigo` is
            // 0, so every stored row is tested.
            const auto existe = t.existe(
                QStringLiteral("SELECT FIRST 1 1 FROM FUNCIONARIOS WHERE FUN_NOME = ? AND FUN_CODIGO <> ?"),
                {nome.trimmed(), codigo}, e);
            // No answer means the query failed; `e` holds the error and returning false rolls the
            // transaction back.
            if (!existe)
                return false;
            if (*existe) {
                duplicado = true;
                return false;
            }
            // A post refused by the unique index on the name is reported as a duplicate name, not
            // as a plain error.
            if (!gravar(e)) {
                duplicado = erroNomeDuplicado(*e);
                return false;
            }
            // The automatic logins end inside the same transaction, so if that fails the saved row
            // is undone with it.
            return !senhaMudou || revogarAutoLoginFuncionario(t, codigo, e);
        },
        erro);
    if (ok)
        return ResultadoGravacaoFuncionario::Gravado;
    // Duplicate name takes precedence over a general error; `duplicado` is set only by the two
    // name checks above.
    return duplicado ? ResultadoGravacaoFuncionario::NomeDuplicado : ResultadoGravacaoFuncionario::Erro;
}

namespace {
// First match wins: employee 1, then the logged-in employee, then each table in the listed order.
std::optional<MotivoBloqueioFuncionario> bloqueio(Transacao& t, int codigo, int logado, QString* erro)
{
    using M = MotivoBloqueioFuncionario;
    if (codigo == 1)
        return M::Master;
    if (codigo == logado)
        return M::Logado;
    // Every table that records an employee: an employee who did something stays, so that the
    // history keeps his name.
    static const struct {
        const char* sql;
        M motivo;
    } usos[] = {
        {"SELECT FIRST 1 1 FROM RECEBER WHERE REC_FUNCIONARIO = ?", M::Receber},
        {"SELECT FIRST 1 1 FROM CAIXA WHERE CAIXA_FUNCIONARIO = ?", M::Caixa},
        {"SELECT FIRST 1 1 FROM FUNCIONARIOS_PAGAMENTOS WHERE FPAG_FUNCIONARIO = ?", M::Pagamentos},
        {"SELECT FIRST 1 1 FROM CAIXA_CONTROLE WHERE CAI_FUNCIONARIOABRIU = ? OR CAI_FUNCIONARIOFECHOU = ?", M::ControleCaixa},
        {"SELECT FIRST 1 1 FROM LOCACOES WHERE LOC_F_LOCACAO = ? OR LOC_F_DEVOLUCAO = ? OR LOC_F_EDICAO = ?", M::Locacoes},
        {"SELECT FIRST 1 1 FROM PAGAR WHERE PAG_FUNCIONARIO = ?", M::Pagar},
    };
    for (const auto& u : usos) {
        const QString sql = QString::fromLatin1(u.sql);
        QVariantList p;
        // One parameter per '?': CAIXA_CONTROLE gets the code twice and LOCACOES three times.
        for (qsizetype i = sql.count(QLatin1Char('?')); i > 0; --i)
            p << codigo;
        const auto existe = t.existe(sql, p, erro);
        // A failed query gives no reason at all, so the callers treat it as an error, not as "free
        // to delete".
        if (!existe)
            return std::nullopt;
        if (*existe)
            return u.motivo;
    }
    return M::Nenhum;
}
} // namespace

// The same checks as the delete, in a read-only transaction, without taking the row lock.
std::optional<MotivoBloqueioFuncionario> bloqueioExclusaoFuncionario(int codigo, int logado, QString* erro)
{
    return lerEmTransacao<MotivoBloqueioFuncionario>(
        [&](Transacao& t, QString* e) { return bloqueio(t, codigo, logado, e); }, erro);
}

ResultadoExclusaoFuncionario excluirFuncionario(int codigo, int logado, QString* erro)
{
    ResultadoExclusaoFuncionario r;
    const bool ok = emTransacao([&](Transacao& t, QString* e) {
            // Reset at the start of the body so the reason reflects only this run.
            r.motivo = MotivoBloqueioFuncionario::Nenhum;
            // The employee's row is locked before the checks, so the checks and the delete happen
            // while this transaction holds it.
            if (!travarLinha(t, QStringLiteral("FUNCIONARIOS"), codigo, e))
                return false;
            const auto m = bloqueio(t, codigo, logado, e);
            if (!m)
                return false;
            r.motivo = *m;
            // A blocked delete still commits with nothing changed; the result becomes EmUso below.
            if (*m != MotivoBloqueioFuncionario::Nenhum)
                return true;
            // Permission rows go first; the employee's row is then deleted inside auditarMudanca,
            // which is given the action, the table and the code.
            return t.executar(QStringLiteral("DELETE FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {codigo}, e)
                && auditarMudanca(t, QStringLiteral("EXCLUSÃO"), QStringLiteral("FUNCIONARIOS"), codigo, [&] {
                       return t.executar(QStringLiteral("DELETE FROM FUNCIONARIOS WHERE FUN_CODIGO = ?"), {codigo}, e);
                   }, e);
        },
        erro);
    // Any failed step gives Erro; a committed run is Excluido only when no reason was found.
    if (!ok)
        r.resultado = ResultadoExclusao::Erro;
    else
        r.resultado = r.motivo == MotivoBloqueioFuncionario::Nenhum ? ResultadoExclusao::Excluido : ResultadoExclusao::EmUso;
    return r;
}

QString textoBloqueioFuncionario(MotivoBloqueioFuncionario m)
{
    using M = MotivoBloqueioFuncionario;
    // Nenhum gives an empty text; every other reason has its own message for the dialog.
    switch (m) {
    case M::Nenhum:
        return {};
    case M::Master:
        return QStringLiteral("Não é possível excluir o funcionario 1. Você pode alterar os dados clicando em Editar!");
    case M::Logado:
        return QStringLiteral("Não é possível excluir o funcionário que está usando o programa agora!");
    case M::Receber:
        return QStringLiteral("Não é possível excluir porque existem contas a receber relacionadas!");
    case M::Caixa:
        return QStringLiteral("Não é possível excluir porque existem lançamentos no caixa relacionados!");
    case M::Pagamentos:
        return QStringLiteral("Não é possível excluir porque existem pagamentos deste funcionário!");
    case M::ControleCaixa:
        return QStringLiteral("Não é possível excluir porque este funcionário abriu ou fechou caixas!");
    case M::Locacoes:
        return QStringLiteral("Não é possível excluir porque existem locações registradas por este funcionário!");
    case M::Pagar:
        return QStringLiteral("Não é possível excluir porque existem contas a pagar relacionadas!");
    }
    return {};
}
