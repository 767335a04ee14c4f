/*
 * Tests a row without running it and returns the first obstacle found. It gathers the names of the
 * limits the row will have, then holds the producer's needs and the text templates against them.
 * The order matters: a problem from reading comes first, and later tests rely on the kind and
 * producer being known.
 */
#include "reports/catalogue/rowcheck.h"

#include "reports/catalogue/limitkinds.h"
#include "reports/catalogue/reportproducers.h"

#include <algorithm>

namespace velto::reports {

std::optional<QString> rowProblem(const CatalogueRow &row)
{
    if (!row.problem.isEmpty())
        return row.problem;
    // Starts with what the program itself supplies; the names of the row's kind are added below,
    // so producers and templates may use both.
    QList<LimitName> names = programLimits();
    if (!row.limits.isEmpty()) {
        const LimitKind *kind = limitKind(row.limits);
        if (!kind)
            return QStringLiteral("nepoznata vrsta ograničenja '%1'").arg(row.limits);
        names += kind->names;
        if (kind->prefilled && row.prefill.isEmpty())
            return QStringLiteral("vrsta ograničenja '%1' traži dokumente brojeva (prefill)").arg(row.limits);
    }
    // Also catches a prefill on a row with no kind of limits at all.
    if (!row.prefill.isEmpty() && (!limitKind(row.limits) || !limitKind(row.limits)->prefilled))
        return QStringLiteral("vrsta ograničenja '%1' ne nudi brojeve dokumenata").arg(row.limits);
    if (row.layout.isEmpty() && row.producer.isEmpty())
        return QStringLiteral("nije zadan ni predložak ni izrada");
    if (row.layout.isEmpty() && !row.subreport.isEmpty())
        return QStringLiteral("podizvještaj '%1' nema predloška").arg(row.subreport);
    if (!row.producer.isEmpty()) {
        const RegisteredProducer *producer = reportProducer(row.producer);
        if (!producer)
            return QStringLiteral("izrada '%1' nije prijavljena").arg(row.producer);
        // A limit that the kind names but may leave out counts as missing, because the producer
        // would read it without a value.
        for (const QString &read : producer->reads)
            if (std::none_of(
                    names.cbegin(), names.cend(), [&](const LimitName &n) { return n.name == read && n.always; }))
                return QStringLiteral("izrada '%1' čita ograničenje '%2', koje nije uvijek zadano")
                    .arg(row.producer, read);
    }
    // The entries refer to the row's own strings, so the table must not outlive the row. The
    // selection is checked under its own use, as prepareRun fills it.
    const struct
    {
        const char *what;
        const QString &text;
        TemplateUse use;
    } templates[] = {
        { "naslovu", row.title, TemplateUse::Text },
        { "natpisu", row.caption, TemplateUse::Text },
        { "odabiru", row.selection, TemplateUse::Selection },
        { "tekstu stanja", row.status, TemplateUse::Text },
    };
    // Checked apart from the others because it is shown before the limits are asked: a name from
    // the row's kind is a problem here, though the title may use it.
    if (const std::optional<QString> problem = templateProblem(row.asking, TemplateUse::Text, programLimits()))
        return QStringLiteral("u tekstu stanja pri upitu: %1").arg(*problem);
    for (const auto &t : templates)
        if (const std::optional<QString> problem = templateProblem(t.text, t.use, names))
            return QStringLiteral("u %1: %2").arg(QString::fromUtf8(t.what), *problem);
    return std::nullopt;
}

} // namespace velto::reports
