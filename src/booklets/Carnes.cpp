/*
 * Turns a booklet form into stored instalments and a printable document. The money helpers round
 * to five cents and split a total into shares that add back up to it. validarCarne runs the same
 * split, so the form refuses a total it cannot divide. gerarParcelasCarne builds the instalments
 * in memory, gravarCarne replaces the stored booklet with them on the generator's connection, and
 * the editor functions then change single rows or rewrite every row's words. documentoCarne reads
 * those rows back, joined to their payer, and feeds them with the main database's company row to a
 * report template.
 */
#include "booklets/Carnes.h"

#include "base/Programa.h"
#include "booklets/ReciboA4.h"
#include "db/Transacao.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "documents/relatorio/LeitorModelo.h"
#include "finance/Pix.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Works on the remainder modulo five: adding 3 when the remainder is 2 to 4 carries past the next
// multiple, and the division then drops the excess. For 1003 the remainder is 3, so it becomes
// 1006 and then 1005; for 1001 the remainder is 1, so it stays 1001 and then becomes 1000.
qint64 round05Centavos(qint64 centavos)
{
    if (centavos <= 0)
        return centavos;
    if (centavos % 5 >= 2)
        centavos += 3;
    return centavos / 5 * 5;
}

// dezMilesimos / 100 truncates to whole cents before rounding: 0,5749 is 5749 ten-thousandths,
// which becomes 57 cents and then 60.
Dinheiro Round_05(const Dinheiro& valor)
{
    if (valor <= Dinheiro())
        return valor;
    // Integer cents: in floating point 0,57 * 100 truncates to 56 and would round down.
    return Dinheiro::deCentavos(round05Centavos(valor.dezMilesimos() / 100));
}

Dinheiro valorParcelaCarne(const Dinheiro& total, int quantidade)
{
    // A count below 1 returns zero before the division below can divide by zero or by a negative.
    if (quantidade < 1)
        return Dinheiro();
    // The total is divided in ten-thousandths, truncated, then rounded: 100,00 / 3 gives 333333,
    // that is 33,3333, which becomes 3333 cents and is shown as 33,35, the same as the first share
    // of dividirCarne.
    return Round_05(Dinheiro::deDezMilesimos(total.dezMilesimos() / quantidade));
}

std::optional<QList<Dinheiro>> dividirCarne(const Dinheiro& total, int quantidade)
{
    const qint64 centavos = total.centavos();
    if (quantidade < 1 || quantidade > kMaximoParcelasCarne || centavos <= 0)
        return std::nullopt;
    // Works in five-cent steps: passos is how many whole steps the total holds, base is each
    // share's steps, and maiores is how many leading shares take one step more. For 100,00 / 3
    // there are 10000 cents and 2000 steps, so base is 666 and maiores is 2, giving 33,35, 33,35
    // and 33,30.
    const qint64 passos = centavos / 5;
    const qint64 base = passos / quantidade;
    const qint64 maiores = passos % quantidade;
    QList<Dinheiro> r;
    r.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        qint64 c = (base + (i < maiores ? 1 : 0)) * 5;
        // The 0 to 4 cents left below a whole step go to the first share only: 10,03 / 2 gives
        // 5,03 and 5,00.
        if (i == 0)
            c += centavos % 5;
        // A share is zero when there are fewer steps than shares and it falls past maiores. For
        // 0,10 / 3 there are 2 steps, giving 0,05, 0,05 and 0, so the whole split is refused. A
        // total of 0,03 in one share still passes, because its remainder makes it 0,03.
        if (c <= 0)
            return std::nullopt;
        r << Dinheiro::deCentavos(c);
    }
    return r;
}

QString textoValorParcelaCarne(const Dinheiro& total, int quantidade)
{
    const auto v = dividirCarne(total, quantidade);
    // When the split refuses, the text falls back to the valorParcelaCarne preview, which is zero
    // for a count below 1.
    if (!v)
        return valorParcelaCarne(total, quantidade).moeda();
    // Only the first and last shares are compared: the extra steps and the odd cents all go to the
    // leading shares, so these two are the largest and smallest of the split.
    if (v->first() == v->last())
        return v->first().moeda();
    return QStringLiteral("1ª %1, última %2").arg(v->first().moeda(), v->last().moeda());
}

std::optional<FalhaCarne> validarCarne(const QString& nome, const QString& quantidade, const QString& total,
    int intervalo)
{
    if (nome.trimmed().isEmpty())
        return FalhaCarne{CampoCarne::Nome, QStringLiteral("Informe o nome.")};
    // toInt reads the trimmed text: an empty field or text like "12a" fails to parse, while "0"
    // and negatives parse but are refused by the n <= 0 test.
    bool numero = false;
    const int n = quantidade.trimmed().toInt(&numero);
    if (!numero || n <= 0)
        return FalhaCarne{CampoCarne::Quantidade, QStringLiteral("Informe a quantidade de parcelas!")};
    const auto t = Dinheiro::digitado(total);
    if (!t || t->centavos() <= 0)
        return FalhaCarne{CampoCarne::Total, QStringLiteral("Informe o valor total!")};
    // This runs after the total check, so a blank total is reported before a count over 120.
    if (n > kMaximoParcelasCarne)
        return FalhaCarne{CampoCarne::Quantidade,
            QStringLiteral("Desculpe, mas 120 parcelas já dá 10 anos.\r\rTenho certeza que você não precisa mais que isso!")};
    // By here the count is 1..120 and the total positive, so a refusal means too few five-cent
    // steps, for example 0,10 in 3 instalments.
    if (!dividirCarne(*t, n))
        return FalhaCarne{CampoCarne::Total,
            QStringLiteral("O valor total não dá %1 parcelas de pelo menos R$ 0,05.").arg(n)};
    // intervalo is a list index: -1 (nothing chosen) and any index above the value of
    // Intervalo::Semanal are refused.
    if (intervalo < 0 || intervalo > int(Intervalo::Semanal))
        return FalhaCarne{CampoCarne::Intervalo, QStringLiteral("Selecione um intervalo de geração das parcelas.")};
    return std::nullopt;
}

namespace {
// Rounds to the cent before converting to double, so no fraction below a cent reaches the words.
QString extenso(const Dinheiro& v) { return funcaoMoedaExtenso(v.arredondadoCentavos().paraDouble()); }
} // namespace

std::optional<QList<ParcelaCarne>> gerarParcelasCarne(const DadosCarne& d, QString* erro)
{
    const auto valores = dividirCarne(d.total, d.quantidade);
    if (!valores) {
        if (erro)
            *erro = QStringLiteral("Não é possível dividir %1 em %2 parcelas.").arg(d.total.moeda()).arg(d.quantidade);
        return std::nullopt;
    }
    // Read once, so every instalment of the booklet carries the same emission date and time.
    const QDateTime agora = d.emissao.isValid() ? d.emissao : QDateTime::currentDateTime();
    QList<ParcelaCarne> r;
    for (int i = 0; i < d.quantidade; ++i) {
        ParcelaCarne p;
        p.parcela = QStringLiteral("%1/%2").arg(i + 1).arg(d.quantidade);
        p.documento = d.documento;
        p.emissao = agora.date();
        p.horaEmissao = agora.time();
        // i is zero-based here, while the parcela label above is one-based.
        p.vencimento = vencimentoParcela(d.primeiroVencimento, d.intervalo, i);
        p.valor = valores->at(i);
        p.extenso = extenso(p.valor);
        r << p;
    }
    return r;
}

bool gravarCarne(PagadorGerador& pagador, QList<ParcelaCarne>& parcelas, QString* erro)
{
    // The payer and instalments are written through copies that go back to the caller only when
    // the transaction succeeds, so on failure the caller's objects keep their old codes.
    PagadorGerador p;
    QList<ParcelaCarne> gravadas;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            p = pagador;
            gravadas = parcelas;
            // The payer goes first because its codigo becomes REC_CLIENTE. Then every existing
            // RECEBER row is deleted, so the table holds only the booklet being written.
            if (!gravarPagadorGerador(t, p, e) || !t.executar(QStringLiteral("DELETE FROM RECEBER"), {}, e))
                return false;
            for (ParcelaCarne& c : gravadas) {
                // Account name, cost, received amount, employee and commission are fixed literals.
                // The time is stored as "HH:mm:ss" text, which lerParcelasCarne parses back with
                // Qt::ISODate.
                if (!t.executar(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, "
                                               "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_CUSTO, "
                                               "REC_VR_TOTAL, REC_VR_RECEBIDO, REC_FUNCIONARIO, REC_COMISSAO, REC_OBS) "
                                               "VALUES ('COMPRA PARCELADA', ?, ?, ?, ?, ?, ?, 0, ?, 0, 1, 0, ?)"),
                        {c.parcela, c.documento, p.codigo, c.emissao, c.horaEmissao.toString(QStringLiteral("HH:mm:ss")),
                            c.vencimento, c.valor.paraBanco(), c.extenso},
                        e))
                    return false;
                // last_insert_rowid is read right after each insert, inside the same transaction,
                // to fill that instalment's codigo.
                const auto id = t.valor(QStringLiteral("SELECT last_insert_rowid()"), {}, e);
                if (!id)
                    return false;
                c.codigo = id->toInt();
            }
            return true;
        },
        erro, nomeConexaoGerador());
    if (ok) {
        pagador = p;
        parcelas = gravadas;
    }
    return ok;
}

std::optional<QList<ParcelaCarne>> lerParcelasCarne(QString* erro)
{
    return lerEmTransacao<QList<ParcelaCarne>>(
        [](Transacao& t, QString* e) -> std::optional<QList<ParcelaCarne>> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT REC_CODIGO, REC_PARCELA, REC_DOCUMENTO, REC_DT_EMISSAO, REC_HR_EMISSAO, "
                                   "REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_OBS FROM RECEBER ORDER BY REC_CODIGO"),
                    {}, e))
                return std::nullopt;
            QList<ParcelaCarne> r;
            // The loop starts from q.isValid(), so it relies on consultar leaving the query on its
            // first row; an empty table gives an empty list, not a failure.
            for (bool ha = q.isValid(); ha; ha = q.next()) {
                ParcelaCarne p;
                p.codigo = q.value(0).toInt();
                p.parcela = q.value(1).toString();
                p.documento = q.value(2).toString();
                p.emissao = q.value(3).toDate();
                p.horaEmissao = QTime::fromString(q.value(4).toString(), Qt::ISODate);
                p.vencimento = q.value(5).toDate();
                p.valor = Dinheiro::doBanco(q.value(6));
                p.extenso = q.value(7).toString();
                r << p;
            }
            return r;
        },
        erro, nomeConexaoGerador());
}

bool atualizarParcelaCarne(int codigo, const QDate& vencimento, const Dinheiro& valor, QString* erro)
{
    // Rounding to the cent comes before the check, so a value that rounds to 0,00 is refused, and
    // the stored value and its words come from the same rounded amount.
    const Dinheiro v = valor.arredondadoCentavos();
    if (!vencimento.isValid() || v <= Dinheiro()) {
        if (erro)
            *erro = QStringLiteral("Informe o vencimento e um valor maior que zero.");
        return false;
    }
    return emTransacao(
        [&](Transacao& t, QString* e) {
            int linhas = 0;
            if (!t.executar(QStringLiteral("UPDATE RECEBER SET REC_DT_VENCIMENTO = ?, REC_VR_TOTAL = ?, REC_OBS = ? "
                                           "WHERE REC_CODIGO = ?"),
                    {vencimento, v.paraBanco(), extenso(v), codigo}, e, &linhas))
                return false;
            // No updated row means the code was deleted meanwhile; the function then returns
            // false, and sets the message only when the caller passed a pointer for it.
            if (linhas == 0 && e)
                *e = QStringLiteral("A parcela %1 não existe mais.").arg(codigo);
            return linhas > 0;
        },
        erro, nomeConexaoGerador());
}

bool reescreverExtensoCarne(QString* erro)
{
    return emTransacao(
        [](Transacao& t, QString* e) {
            QSqlQuery q(t.db());
            if (!t.consultar(q, QStringLiteral("SELECT REC_CODIGO, REC_VR_TOTAL FROM RECEBER"), {}, e))
                return false;
            // All codes and values are collected before the first UPDATE, so the updates never run
            // while this SELECT is still being stepped.
            QList<QPair<int, Dinheiro>> linhas;
            for (bool ha = q.isValid(); ha; ha = q.next())
                linhas.append({q.value(0).toInt(), Dinheiro::doBanco(q.value(1))});
            for (const auto& [codigo, valor] : linhas)
                if (!t.executar(QStringLiteral("UPDATE RECEBER SET REC_OBS = ? WHERE REC_CODIGO = ?"),
                        {extenso(valor), codigo}, e))
                    return false;
            return true;
        },
        erro, nomeConexaoGerador());
}

QString modeloCarne(int indice)
{
    // Any index other than 1 or 2, out-of-range ones included, falls back to the Carnes template.
    switch (indice) {
    case 1: return QStringLiteral("relatorios\\modulo\\documentos\\Promissoria.fr3");
    case 2: return QStringLiteral("relatorios\\modulo\\documentos\\Duplicata.fr3");
    default: return QStringLiteral("relatorios\\modulo\\documentos\\Carnes.fr3");
    }
}

namespace {
// Twelve payer columns in one order, shared by the SQL column lists and the memory sources' column
// names, so both must stay in step.
const QStringList& camposPagador()
{
    static const QStringList c{QStringLiteral("CLI_NOME"), QStringLiteral("CLI_DOC_FIN"), QStringLiteral("CLI_DOC_ID"),
        QStringLiteral("CLI_LOGADOURO"), QStringLiteral("CLI_NUMERO"), QStringLiteral("CLI_COMPLEMENTO"),
        QStringLiteral("CLI_BAIRRO"), QStringLiteral("CLI_CEP"), QStringLiteral("CLI_CIDADE"),
        QStringLiteral("CLI_ESTADO"), QStringLiteral("CLI_AV1"), QStringLiteral("CLI_AV2")};
    return c;
}

// Instalments joined to their payer, and the payer row alone, read in one go.
bool lerDocumentoCarne(FonteMemoria& receber, FonteMemoria& clientes, QString* erro)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            QSqlQuery q(t.db());
            // The columns are 14 RECEBER fields, then CLI_NOME once more for the ClienteNome
            // column, then the 12 payer fields: 27 in all, matching documentoCarne's column names
            // by position. The LEFT JOIN keeps instalments whose payer row is gone, with null
            // payer fields.
            if (!t.consultar(q,
                    QStringLiteral("SELECT R.REC_CODIGO, R.REC_CLIENTE, R.REC_CONTA, R.REC_PARCELA, R.REC_DOCUMENTO, "
                                   "R.REC_DT_EMISSAO, R.REC_HR_EMISSAO, R.REC_DT_VENCIMENTO, R.REC_VR_CUSTO, "
                                   "R.REC_VR_TOTAL, R.REC_VR_RECEBIDO, R.REC_FUNCIONARIO, R.REC_COMISSAO, R.REC_OBS, "
                                   "C.CLI_NOME, C.")
                        + camposPagador().join(QStringLiteral(", C."))
                        + QStringLiteral(" FROM RECEBER R LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.REC_CLIENTE "
                                         "ORDER BY R.REC_CODIGO"),
                    {}, e))
                return false;
            // Ends as the REC_CLIENTE of the last row read; with no instalments it stays 0, and
            // the lookup below searches for code 0.
            int pagador = 0;
            for (bool ha = q.isValid(); ha; ha = q.next()) {
                QVariantList linha;
                for (int i = 0; i < q.record().count(); ++i)
                    linha << q.value(i);
                // Columns 5, 7 and 9 (emission date, due date, total) become dates and a double,
                // while column 6, the emission time, stays as stored.
                linha[5] = q.value(5).toDate();
                linha[7] = q.value(7).toDate();
                linha[9] = Dinheiro::doBanco(q.value(9)).paraDouble();
                receber.adicionar(linha);
                pagador = q.value(1).toInt();
            }
            if (!t.consultar(q,
                    QStringLiteral("SELECT CLI_CODIGO, ") + camposPagador().join(QStringLiteral(", "))
                        + QStringLiteral(" FROM CLIENTES WHERE CLI_CODIGO = ?"),
                    {pagador}, e))
                return false;
            // Clientes gets at most one row, and a missing payer leaves it empty rather than
            // failing.
            if (q.isValid()) {
                QVariantList linha;
                for (int i = 0; i < q.record().count(); ++i)
                    linha << q.value(i);
                clientes.adicionar(linha);
            }
            return true;
        },
        erro, nomeConexaoGerador());
}
} // namespace

std::shared_ptr<DocumentoRelatorio> documentoCarne(const QString& caminhoRelativo, QString* erro)
{
    auto modelo = std::make_shared<ModeloRelatorio>();
    // The template is read first, then the instalments, then the company row; the function returns
    // nullptr at the first step that fails.
    if (!lerModeloRelatorioArquivo(programa().arquivo(caminhoRelativo), modelo.get(), erro))
        return nullptr;
    // These names match lerDocumentoCarne's SELECT by position, with ClienteNome taking the
    // repeated CLI_NOME.
    auto receber = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("REC_CODIGO"), QStringLiteral("REC_CLIENTE"),
        QStringLiteral("REC_CONTA"), QStringLiteral("REC_PARCELA"), QStringLiteral("REC_DOCUMENTO"),
        QStringLiteral("REC_DT_EMISSAO"), QStringLiteral("REC_HR_EMISSAO"), QStringLiteral("REC_DT_VENCIMENTO"),
        QStringLiteral("REC_VR_CUSTO"), QStringLiteral("REC_VR_TOTAL"), QStringLiteral("REC_VR_RECEBIDO"),
        QStringLiteral("REC_FUNCIONARIO"), QStringLiteral("REC_COMISSAO"), QStringLiteral("REC_OBS"),
        QStringLiteral("ClienteNome")} + camposPagador());
    receber->setFormato(QStringLiteral("REC_CODIGO"), Formato::Codigo, 5);
    receber->setFormato(QStringLiteral("REC_DT_EMISSAO"), Formato::Data);
    receber->setFormato(QStringLiteral("REC_DT_VENCIMENTO"), Formato::Data);
    receber->setFormato(QStringLiteral("REC_VR_TOTAL"), Formato::Moeda);
    auto clientes = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("CLI_CODIGO")} + camposPagador());
    if (!lerDocumentoCarne(*receber, *clientes, erro))
        return nullptr;
    auto empresa = fonteEmpresaPrincipal(erro);
    if (!empresa)
        return nullptr;

    auto doc = std::make_shared<DocumentoRelatorio>(modelo);
    doc->definirFonte(QStringLiteral("Receber"), receber);
    doc->definirFonte(QStringLiteral("Clientes"), clientes);
    doc->definirFonte(QStringLiteral("Empresa"), empresa);
    // The plain variable holds the first coupon's words, or is empty with no instalments, while
    // the per-row variable below recomputes the words from each row's REC_VR_TOTAL.
    const QString primeiro = receber->quantidade() > 0
        ? extenso(Dinheiro::doBanco(receber->valor(0, QStringLiteral("REC_VR_TOTAL"))))
        : QString();
    doc->definirVariavel(QStringLiteral("valorporextenso"), primeiro);
    doc->definirVariavelLinha(QStringLiteral("valorporextenso"), [](const FonteDados& f, int linha) -> QVariant {
        return extenso(Dinheiro::doBanco(f.valor(linha, QStringLiteral("REC_VR_TOTAL"))));
    });
    // The Pix settings are read once and captured by copy. Each row's value is built from its
    // total, the amount already received and a txid derived from REC_CODIGO.
    const ConfigPix pix = lerConfigPix();
    doc->definirVariavelLinha(QStringLiteral("pix"), [pix](const FonteDados& f, int linha) -> QVariant {
        return pixDaParcela(pix, Dinheiro::doBanco(f.valor(linha, QStringLiteral("REC_VR_TOTAL"))),
            Dinheiro::doBanco(f.valor(linha, QStringLiteral("REC_VR_RECEBIDO"))),
            txidCarne(f.valor(linha, QStringLiteral("REC_CODIGO")).toInt()));
    });
    // Asked for by the form for the promissory note (guarantors) and the duplicate (state
    // registration); templates read them as variables, so the receivables browser's documents,
    // whose clients have no guarantors, print the same templates with them empty.
    const std::pair<const char*, const char*> doPagador[] = {
        {"avalista1", "CLI_AV1"}, {"avalista2", "CLI_AV2"}, {"inscricao", "CLI_DOC_ID"}};
    // Each lambda captures its own column name as a QString; a null column gives an empty trimmed
    // string.
    for (const auto& [variavel, campo] : doPagador)
        doc->definirVariavelLinha(QString::fromLatin1(variavel), [c = QString::fromLatin1(campo)](const FonteDados& f, int linha) {
            return QVariant(f.valor(linha, c).toString().trimmed());
        });
    if (!doc->preparar(erro))
        return nullptr;
    return doc;
}

QString siglasEstados()
{
    static const char* const estados[] = {"AC=Acre", "AL=Alagoas", "AP=Amapá", "AM=Amazonas", "BA=Bahia", "CE=Ceará",
        "DF=Distrito Federal", "ES=Espírito Santo", "GO=Goiás", "MA=Maranhão", "MT=Mato Grosso",
        "MS=Mato Grosso do Sul", "MG=Minas Gerais", "PA=Pará", "PB=Paraíba", "PR=Paraná", "PE=Pernambuco",
        "PI=Piauí", "RJ=Rio de Janeiro", "RN=Rio Grande do Norte", "RS=Rio Grande do Sul", "RO=Rondônia",
        "RR=Roraima", "SC=Santa Catarina", "SP=São Paulo", "SE=Sergipe", "TO=Tocantins"};
    QStringList r;
    // The names contain accented letters, so the UTF-8 literals go through fromUtf8. The 27
    // entries are joined with line feeds, with none after the last.
    for (const char* e : estados)
        r << QString::fromUtf8(e);
    return r.join(QLatin1Char('\n'));
}
