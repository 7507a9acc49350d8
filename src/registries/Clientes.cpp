/*
 * Defines the client register's search setup (columns, sort choices, SQL builders) and the rules
 * for saving and deleting clients. Every search function derives from one DefinicaoPesquisa, built
 * on first use, so the order of the field list fixes the indexes callers use for field and sort
 * choices. Helpers convert group combo items, suggest a trade name, scale photos to JPEG and apply
 * the generic duplicate and name checks to the CLIENTES table. Saving and deleting run inside
 * transactions. A save first confirms and locks the chosen group row. A delete is blocked while
 * receivables, rentals or cash entries still refer to the client.
 */
#include "registries/Clientes.h"

#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/funcaoQuery.h"
#include "registries/ClientesGrupos.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>

namespace {
using T = TipoCondicao;
} // namespace

const QList<CampoPesquisa>& tabelaPesquisaClientes()
{
    // Order matters: a field's position is the index callers pass as campo. Each entry pairs a
    // caption with a CLIENTES column and a condition type.
    static const QList<CampoPesquisa> l{
        campoPesquisa("CÓDIGO", "CLI_CODIGO", T::Inteiro),
        campoPesquisa("NOME/RAZÃO SOCIAL", "CLI_NOME", T::Contem),
        campoPesquisa("APELIDO/FANTASIA", "CLI_APELIDO", T::Contem),
        campoPesquisa("SEXO", "CLI_SEXO", T::Contem),
        campoPesquisa("ESTADO CIVIL", "CLI_CIVIL", T::Contem),
        campoPesquisa("CPF/CNPJ", "CLI_DOC_FIN", T::Documento),
        campoPesquisa("ID/IE", "CLI_DOC_ID", T::Exato),
        campoPesquisa("DT. NASCIMENTO", "CLI_NASCIMENTO", T::Aniversario),
        campoPesquisa("TELEFONE", "CLI_TELEFONE", T::Exato),
        campoPesquisa("FAX", "CLI_FAX", T::Exato),
        campoPesquisa("CELULAR", "CLI_CELULAR", T::Exato),
        campoPesquisa("E-MAIL", "CLI_EMAIL", T::Contem),
        campoPesquisa("TIPO DE CASA", "CLI_CASA", T::Contem),
        campoPesquisa("PROFISSÃO", "CLI_PROFISSAO", T::Contem),
        campoPesquisa("EMPRESA", "CLI_EMPRESA", T::Contem),
        campoPesquisa("SALÁRIO", "CLI_SALARIO", T::Dinheiro),
        campoPesquisa("LIMITE DE CRÉDITO", "CLI_LIMITE", T::Dinheiro),
        campoPesquisa("DT. CADASTRO", "CLI_CADASTRO", T::Data),
        campoPesquisa("DT. ALTERAÇÃO", "CLI_ALTERACAO", T::Data),
        campoPesquisa("LOGADOURO", "CLI_LOGADOURO", T::Exato),
        campoPesquisa("BAIRRO", "CLI_BAIRRO", T::Contem),
        campoPesquisa("CEP", "CLI_CEP", T::Exato),
        campoPesquisa("CIDADE", "CLI_CIDADE", T::Contem),
        campoPesquisa("ESTADO", "CLI_ESTADO", T::Contem),
        campoPesquisa("PAÍS", "CLI_PAIS", T::Contem),
        campoPesquisa("NOME DO PAI", "CLI_PAI", T::Contem),
        campoPesquisa("NOME DA MÃE", "CLI_MAE", T::Contem),
        campoPesquisa("CONJUGUE", "CLI_CONJUGUE", T::Contem),
    };
    return l;
}

const DefinicaoPesquisa& definicaoPesquisaClientes()
{
    static const DefinicaoPesquisa d = [] {
        DefinicaoPesquisa r;
        r.tabela = QStringLiteral("CLIENTES");
        r.colunaNome = QStringLiteral("CLI_NOME");
        r.campos = tabelaPesquisaClientes();
        // Index 1 is the second entry, NOME/RAZÃO SOCIAL.
        r.campoPadrao = 1;
        for (const CampoPesquisa& c : r.campos)
            r.ordenacoes << qMakePair(c.legenda, c.coluna);
        r.ordenacoes << qMakePair(QStringLiteral("GRUPO"), QStringLiteral("CLI_GRUPO"));
        r.ordenacoesConfiguraveis = int(r.campos.size()); // "GRUPO" is not preselected
        r.colunasDigitos = QStringList{QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_DOC_FIN"),
            QStringLiteral("CLI_TELEFONE"), QStringLiteral("CLI_FAX"), QStringLiteral("CLI_CELULAR"), QStringLiteral("CLI_CEP")};
        return r;
    }();
    return d;
}

const TabelaCadastro& tabelaCadastroClientes()
{
    // Shared by the three duplicate and name checks below, so they all look at CLIENTES.
    static const TabelaCadastro t{QStringLiteral("CLIENTES"), QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"),
        QStringLiteral("CLI_DOC_FIN")};
    return t;
}

const QList<QPair<QString, QString>>& ordenacoesClientes() { return definicaoPesquisaClientes().ordenacoes; }

QString colunaOrdenacaoCliente(int indice) { return colunaOrdenacao(definicaoPesquisaClientes(), indice); }

FiltroTecla filtroTeclaCliente(int campo) { return filtroTeclaCampo(definicaoPesquisaClientes(), campo); }

std::optional<int> grupoDoItem(const QString& item)
{
    // Example: "12 - Varejo" gives 12. With no separator, or a separator at position 0 as in " -
    // X", the result is nullopt. A prefix that is not a number also gives nullopt.
    const int i = int(item.indexOf(QStringLiteral(" - ")));
    if (i <= 0)
        return std::nullopt;
    bool ok = false;
    const int n = item.left(i).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Inverse of grupoDoItem: (12, "Varejo") gives "12 - Varejo". Only the first " - " is read back,
// so the name may contain that separator.
QString itemCategoria(int codigo, const QString& nome) { return QString::number(codigo) + QStringLiteral(" - ") + nome; }

ConsultaSql consultaClientesPorNome() { return consultaInicialPesquisa(definicaoPesquisaClientes()); }

ConsultaSql consultaClientes(int campo, const QString& texto, std::optional<int> grupo, int ordenar, bool descendente)
{
    // The group condition and its parameter are added only when a group is given. Otherwise both
    // are left empty.
    return consultaPesquisaRegistro(definicaoPesquisaClientes(), campo, texto, ordenar, descendente,
        grupo ? QStringLiteral("CLI_GRUPO = ?") : QString(), grupo ? QVariantList{*grupo} : QVariantList{});
}

ConsultaSql consultaClientesDoGrupo(int grupo)
{
    // Ordered by name. The group code is bound as a parameter.
    return {QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_GRUPO = ? ORDER BY CLI_NOME ASC"), {grupo}};
}

ConsultaSql consultaTodosClientes(int ordenar, bool descendente)
{
    return consultaTodosRegistros(definicaoPesquisaClientes(), ordenar, descendente);
}

// Rewrites a search query for the receivables list. SELECT * becomes only the requested columns
// plus an open-balance subquery, and a trailing ORDER BY column is wrapped in COALESCE.
ConsultaSql consultaClientesReceber(const ConsultaSql& pesquisa, const QStringList& campos)
{
    // Every column but the pictures and memos, which the list does not print.
    static const QStringList colunas = QStringLiteral(
        "CLI_CODIGO CLI_NOME CLI_APELIDO CLI_SEXO CLI_CIVIL CLI_DOC_FIN CLI_DOC_ID CLI_NASCIMENTO "
        "CLI_TELEFONE CLI_FAX CLI_CELULAR CLI_EMAIL CLI_GRUPO CLI_CASA CLI_PROFISSAO CLI_EMPRESA "
        "CLI_SALARIO CLI_LIMITE CLI_CADASTRO CLI_ALTERACAO CLI_LOGADOURO CLI_NUMERO CLI_COMPLEMENTO "
        "CLI_BAIRRO CLI_CEP CLI_CIDADE CLI_ESTADO CLI_PAIS CLI_PAI CLI_MAE CLI_CONJUGUE CLI_STATUS "
        "CLI_CREDITO CLI_NACIONALIDADE CLI_NATURALIDADE").split(QLatin1Char(' '));
    // Adds each receivable's unpaid remainder, never less than zero. A total of 100 with 30
    // received adds 70, and an overpaid entry adds 0 instead of lowering the sum. A null
    // REC_VR_RECEBIDO counts as 0.
    static const QString saldo = QStringLiteral(
        "(SELECT SUM(MAXVALUE(REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0), 0)) FROM RECEBER "
        "WHERE REC_CLIENTE = CLIENTES.CLI_CODIGO) AS RECEBER");
    static const QRegularExpression selectTudo(QStringLiteral("^\\s*SELECT\\s+\\*"), QRegularExpression::CaseInsensitiveOption);
    // Names reach the SQL only from the fixed list above.
    QStringList lidas;
    // An empty campos means every column. CLI_CODIGO is always read, and the match ignores case.
    for (const QString& c : colunas)
        if (campos.isEmpty() || c == QLatin1String("CLI_CODIGO") || campos.contains(c, Qt::CaseInsensitive))
            lidas << c;
    // The balance is added only when asked for by the name RECEBER, or when every column is
    // wanted.
    if (campos.isEmpty() || campos.contains(QStringLiteral("RECEBER"), Qt::CaseInsensitive))
        lidas << saldo;
    // The list reads every row of the search: sorting after a scan costs a fraction of walking
    // the name index over the whole table (COALESCE keeps the column's type and collation).
    static const QRegularExpression ordem(QStringLiteral("ORDER BY\\s+([A-Z_][A-Z0-9_$]*)(\\s+(?:ASC|DESC))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    ConsultaSql r = pesquisa;
    // Only a query that begins with SELECT * is rewritten; any other select list is left as it is.
    r.sql.replace(selectTudo, QStringLiteral("SELECT ") + lidas.join(QStringLiteral(", ")));
    // Example: "… ORDER BY CLI_NOME DESC" becomes "… ORDER BY COALESCE(CLI_NOME, CLI_NOME) DESC".
    // Only a single column at the very end matches.
    r.sql.replace(ordem, QStringLiteral("ORDER BY COALESCE(\\1, \\1)\\2"));
    return r;
}

std::optional<Dinheiro> limiteCredito(const Dinheiro& salario, const QString& percentual)
{
    // Text that is not a valid amount gives nullopt. Otherwise the salary goes through
    // Dinheiro::percentual and is rounded to cents.
    const std::optional<Dinheiro> p = Dinheiro::doTexto(percentual);
    if (!p)
        return std::nullopt;
    return salario.percentual(*p).arredondadoCentavos();
}

// Names of 50 characters or fewer are returned whole.
QString apelidoDoNome(const QString& nome) { return nome.left(50); }

QString sugestaoFantasia(const QString& nome)
{
    // Each dotted form comes before its bare form, so "LTDA." is removed whole instead of leaving
    // a dot. The list is walked once in order, so more than one designation can come off when they
    // appear in list order.
    static const char* const marcas[] = {"LTDA-ME.", "LTDA-ME", "LTDA/ME.", "LTDA/ME", "LTDA ME.", "LTDA ME",
        "LTDAME.", "LTDAME", "LTDA.", "LTDA", "LDTA.", "LDTA", "S/A.", "S/A", "S-A.", "S-A", "SA.", "SA"};
    QString r = nome.trimmed();
    // Only a designation that stands as a word of its own at the end: the "SA" of a surname stays.
    for (const char* m : marcas) {
        const QString marca = QString::fromLatin1(m);
        // The size check guarantees that a character precedes the mark, so a name that is only
        // "LTDA" stays. Example: "ACME COMERCIO LTDA." gives "ACME COMERCIO", while "JOÃO SOUSA"
        // keeps its ending because no space comes before the "SA".
        if (r.size() > marca.size() && r.endsWith(marca, Qt::CaseInsensitive)
            && r.at(r.size() - marca.size() - 1).isSpace())
            r = r.left(r.size() - marca.size()).trimmed();
    }
    return r;
}

const QStringList& profissoesClientes()
{
    static const QStringList l = [] {
        QStringList r;
        // Built once, on the first call. Each UTF-8 literal is converted so the accented captions
        // survive.
        for (const char* p : {
        "ADVOGADO(A)",
        "AGENTE DE INSEMINAÇÃO ARTIFICIAL",
        "AGENTE OFICIAL DA PROPRIEDADE INDUSTRIAL",
        "AJUDANTE DE COZINHEIRO(A)(PROFISSÃO MARÍTIMA)",
        "AJUDANTE DE MAQUINISTA",
        "ANGARIADOR(A) IMOBILIÁRIO(A)",
        "ARQUITECTO(A)",
        "ARRAIS DE PESCA LOCAL (M/F)",
        "ARRAIS DE PESCA (M/F)",
        "CONTRAMESTRE (M/F)",
        "CONTRAMESTRE PESCADOR (M/F)",
        "COZINHEIRO (A) (PROFISSÃO MARÍTIMA)",
        "DIETISTA (M/F)",
        "DIRECTOR(A) DE ESCOLA DE CONDUÇÃO",
        "DIRECTOR(A) TÉCNICO DA ACTIVIDADE TRANSITÁRIA",
        "DOCENTE DO ENSINO SUPERIOR POLITÉCNICO",
        "DOCENTE DO ENSINO SUPERIOR UNIVERSITÁRIO",
        "EDUCADOR(A) DE INFÂNCIA",
        "ELECTRICISTA(M/F)(PROFISSÃO MARÍTIMA)",
        "EMPREGADO(A) DE CÂMARAS (PROFISSÃO MARÍTIMA)",
        "ENFERMEIRO(A) ESPECIALISTA EM SAÚDE MATERNA E OBSTÉTRICA",
        "ENFERMEIRO(A) RESPONSÁVEL POR CUIDADOS GERAIS",
        "ENGENHEIRO(A) AGRÓNOMO(A)",
        "ENGENHEIRO(A) CIVIL",
        "ENGENHEIRO(A) DO AMBIENTE",
        "ENGENHEIRO(A) ELECTROTÉCNICO(A)",
        "ENGENHEIRO(A) FLORESTAL",
        "ENGENHEIRO(A) GEÓGRAFO(A)",
        "ENGENHEIRO(A) GEOLÓGO E DE MINAS",
        "ENGENHEIRO(A) INFORMÁTICO(A)",
        "ENGENHEIRO(A) MECÂNICO(A)",
        "ENGENHEIRO(A) METALÚRGICO(A) E DE MATERIAIS",
        "ENGENHEIRO(A) NAVAL",
        "ENGENHEIRO(A) QUÍMICO(A)",
        "ENGENHEIRO(A) TÉCNICO(A) AGRÁRIO(A)",
        "ENGENHEIRO(A) TÉCNICO(A) CIVIL",
        "ENGENHEIRO(A) TÉCNICO(A) DE ELECTRÓNICA E TELECOMUNICAÇÕES",
        "ENGENHEIRO(A) TÉCNICO(A) DE ENERGIA E SISTEMAS DE POTÊNCIA",
        "ENGENHEIRO(A) TÉCNICO(A) DE GEOTECNIA",
        "ENGENHEIRO(A) TÉCNICO(A) DE INFORMÁTICA",
        "ENGENHEIRO(A) TÉCNICO(A) MECÂNICO(A)",
        "ENGENHEIRO(A) TÉCNICO(A) QUÍMICO(A)",
        "EXAMINADOR(A) DE CONDUÇÃO",
        "FARMACÊUTICO(A)",
        "FISIOTERAPEUTA (M/F)",
        "GERENTE, DIRECTOR, ADMINISTRADOR DE EMPRESAS DE TRANSPORTE EM TÁXI OU EMPRESÁRIO EM NOME INDIVIDUAL",
        "HIGIENISTA ORAL (M/F)",
        "INSTALADOR(A) DE INFRA-ESTRUTURAS DE TELECOMUNICAÇÕES EM EDIFÍCIOS",
        "INSTALADOR(A) DE REDES DE GÁS",
        "INSTRUTOR(A) DE CONDUÇÃO",
        "MAQUINISTA PRÁTICO DE 1ª, 2ª E 3ª CLASSES (M/F)",
        "MARINHEIRO(A) DE EMBARCAÇÃO SALVA-VIDAS - PESSOAL DE CONVÉS",
        "MARINHEIRO(A) DE TRÁFEGO LOCAL",
        "MARINHEIRO(A) DE 1ª E 2ª CLASSES",
        "MARINHEIRO(A) MAQUINISTA",
        "MARINHEIRO(A) PESCADOR",
        "MECÂNICO(A) DE BORDO",
        "MECÂNICO(A) DE APARELHOS DE GÁS",
        "MECÂNICO(A) DE AUTO/GÁS",
        "MÉDICO(A) DENTISTA",
        "MÉDICO(A) ESPECIALISTA",
        "MÉDICO(A) VETERINÁRIO(A)",
        "MÉDICO(A)(COM FORMAÇÃO MÉDICA DE BASE)",
        "MESTRE COSTEIRO (M/F)",
        "MESTRE COSTEIRO PESCADOR (M/F)",
        "MESTRE DE TRÁFEGO LOCAL (M/F)",
        "MESTRE DO LARGO PESCADOR (M/F)",
        "MOTORISTA DE EMBARCAÇÃO SALVA-VIDAS (M/F)",
        "MOTORISTA DE TAXI (M/F)",
        "OFICIAL DE PILOTAGEM DA MARINHA MERCANTE (M/F)",
        "OFICIAL MAQUINISTA DA MARINHA MERCANTE (M/F)",
        "OFICIAL RADIOTÉCNICO/A DA MARINHA MERCANTE (M/F)",
        "OPERADOR DE GRUAS FLUTUANTES (M/F)",
        "ORTOPROTÉSICO(A)",
        "ORTOPTISTA (M/F)",
        "PESCADOR(A)",
        "PROFESSOR(A) DO ENSINO BÁSICO",
        "PROFESSOR(A) DO ENSINO SECUNDÁRIO",
        "PROJECTISTA DE INFRA-ESTRUTURAS DE TELECOMUNICAÇÕES EM EDIFÍCIOS",
        "PROJECTISTA (DE REDES DE GÁS) (M/F)",
        "PSICÓLOGO(A)",
        "RADIOTELEGRAFISTA PRÁTICO DA CLASSE A (M/F)",
        "RADIOTELEGRAFISTA PRÁTICO DA CLASSE B (M/F)",
        "REVISOR(A) OFICIAL DE CONTAS",
        "SAPADOR(A) FLORESTAL",
        "SOLDADOR(A)",
        "TÉCNICO(A)",
        "TÉCNICO(A) DE ANATOMIA PATOLÓGICA, CITOLÓGICA E TANATOLÓGICA",
        "TÉCNICO(A) DE ANÁLISES CLÍNICAS E DE SAÚDE PÚBLICA",
        "TÉCNICO(A) DE AUDIOLOGIA",
        "TÉCNICO(A) DE CARDIOPNEUMOLOGIA",
        "TÉCNICO(A) DE FARMÁCIA",
        "TÉCNICO(A) DE GÁS",
        "TÉCNICO(A) DE GÁS (AUTO)",
        "TÉCNICO(A) DE MEDICINA NUCLEAR",
        "TÉCNICO(A) DE NEUROFISIOLOGIA",
        "TÉCNICO(A) DE PRÓTESE DENTÁRIA",
        "TÉCNICO(A) DE RADIOLOGIA",
        "TÉCNICO(A) DE RADIOTERAPIA",
        "TÉCNICO(A) DE SAÚDE AMBIENTAL",
        "TÉCNICO(A) DE SEGURANÇA E HIGIENE DO TRABALHO",
        "TÉCNICO(A) OFICIAL DE CONTAS",
        "TÉCNICO(A) RESPONSÁVEL PELA EXECUÇÃO DE INSTALAÇÕES ELECTRICAS DE SERVIÇO PARTICULAR",
        "TÉCNICO(A) RESPONSÁVEL PELA EXPLORAÇÃO DE INSTALAÇÕES ELÉCTRICAS DE SERVIÇO PARTICULAR",
        "TÉCNICO(A) RESPONSÁVEL PELO PROJECTO DAS INSTALAÇÕES ELÉCTRICAS DE SERVIÇO PARTICULAR",
        "TÉCNICO(A) SUPERIOR",
        "TERAPEUTA DA FALA (M/F)",
        "TERAPEUTA OCUPACIONAL (M/F)",
             })
            r << QString::fromUtf8(p);
        return r;
    }();
    return l;
}

const QStringList& estadosBrasil()
{
    static const QStringList l{QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"),
        QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"),
        QStringLiteral("PB"), QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"),
        QStringLiteral("RN"), QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
        QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};
    return l;
}

QByteArray fotoParaGravar(const QByteArray& arquivo, QString* erro)
{
    QBuffer entrada;
    entrada.setData(arquivo);
    QImageReader leitor(&entrada);
    const QImage img = leitor.read();
    // Any format Qt can read is accepted. An image that cannot be decoded gives an empty array and
    // the reader's error text.
    if (img.isNull() || img.width() <= 0) {
        if (erro)
            *erro = leitor.errorString();
        return {};
    }
    // The height keeps the proportion for a 200-pixel width: 800×600 gives 600 / (800 / 200) =
    // 150. The result is truncated and raised to at least 1, so a 1000×2 image (0.4) still gets a
    // valid size.
    const int altura = int(double(img.height()) / (double(img.width()) / 200.0));
    // The aspect is ignored here because the height was already computed. Images narrower than 200
    // are enlarged to that width.
    const QImage nova = img.scaled(200, std::max(1, altura), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    // JPEG quality 85. An empty array means failure, with the message in erro.
    if (!nova.save(&saida, "JPEG", 85)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar a foto como JPEG.");
        return {};
    }
    return jpeg;
}

std::optional<bool> documentoDuplicado(const QString& documento, int codigoAtual, QString* erro)
{
    // These wrappers pass the CLIENTES table to the generic checks of the same name.
    return documentoDuplicado(tabelaCadastroClientes(), documento, codigoAtual, erro);
}

std::optional<bool> documentoImpedeGravacao(const QString& documento, int codigoAtual, QString* erro)
{
    return documentoImpedeGravacao(tabelaCadastroClientes(), documento, codigoAtual, erro);
}

std::optional<bool> nomeExiste(const QString& nome, QString* erro)
{
    return nomeExiste(tabelaCadastroClientes(), nome, erro);
}

bool salvarCliente(const std::function<bool(QString*)>& gravar, std::optional<int> grupo, QString* erro)
{
    // gravar runs in the same transaction, and only after the group checks pass. A false return,
    // with its message in e, is the failure emTransacao receives.
    return emTransacao([&](Transacao& t, QString* e) {
            if (grupo) {
                const auto existeGrupo
                    = t.valor(QStringLiteral("SELECT CLI_GRUPO_ID FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ?"), {*grupo}, e);
                // An empty optional means the query itself failed; its message is already in e.
                if (!existeGrupo)
                    return false;
                // A result that is not valid means no row matched: the group was deleted after the
                // clerk picked it.
                if (!existeGrupo->isValid()) {
                    *e = QStringLiteral("O grupo/categoria %1 não existe mais.").arg(*grupo);
                    return false;
                }
                // The group row is locked within the transaction once it is known to exist, so the
                // client is written while the lock is held.
                if (!travarLinha(t, QStringLiteral("CLIENTES_GRUPO"), *grupo, e))
                    return false;
            }
            return gravar(e);
        },
        erro);
}

std::optional<MotivoBloqueio> bloqueioExclusaoCliente(Transacao& t, int codigo, QString* erro)
{
    // Returned rentals and cash entries are history too: they keep their client.
    static const std::pair<const char*, MotivoBloqueio> usos[] = {
        {"SELECT FIRST 1 1 FROM RECEBER WHERE REC_CLIENTE = ?", MotivoBloqueio::Receber},
        {"SELECT FIRST 1 1 FROM LOCACOES WHERE LOC_CLIENTE = ?", MotivoBloqueio::Locacoes},
        {"SELECT FIRST 1 1 FROM CAIXA WHERE CAIXA_CLIENTE = ?", MotivoBloqueio::Caixa},
    };
    for (const auto& [sql, motivo] : usos) {
        const auto usado = existeLinha(t.db(), QString::fromLatin1(sql), {codigo}, erro);
        // A query error stops the check with nullopt, leaving its message in erro.
        if (!usado)
            return std::nullopt;
        if (*usado)
            return motivo;
    }
    // None of the three tables refers to the client.
    return MotivoBloqueio::Nenhum;
}

std::optional<MotivoBloqueio> bloqueioExclusaoCliente(int codigo, QString* erro)
{
    std::optional<MotivoBloqueio> m;
    // The lambda reports success whenever the check ran, so only a query error makes emTransacao
    // fail. In that case m stays nullopt.
    emTransacao([&](Transacao& t, QString* e) { return (m = bloqueioExclusaoCliente(t, codigo, e)).has_value(); }, erro);
    return m;
}

ResultadoExclusaoCliente excluirCliente(int codigo, QString* erro)
{
    ResultadoExclusaoCliente r;
    r.resultado = excluirSeLivre(QStringLiteral("CLIENTES"), codigo,
        [&](Transacao& t, QString* e) -> std::optional<bool> {
            const auto m = bloqueioExclusaoCliente(t, codigo, e);
            if (!m)
                return std::nullopt;
            r.motivo = *m;
            return *m != MotivoBloqueio::Nenhum;
        },
        erro);
    return r;
}
