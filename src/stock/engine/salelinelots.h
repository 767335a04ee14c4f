#pragma once

namespace velto::db {
class Database;
}

// The article lines of a sale and the lots they leave when it is posted:
// each line takes its whole quantity from the one lot it names. Both run
// inside the posting's transaction on the window's temporary lines.
namespace velto::stock {

struct SaleFromStock;
struct AutomaticDocuments;

// After the automatic transfer (`automatski.brojPrimkeMeduskladisnice`,
// the receiving note by which the goods came into the document's
// warehouse) the goods lie in one lot per article there: the lines of an
// article become one line on it (quantities, values and amounts add up,
// prices follow from them, the two percentages take the plain mean), and
// every other line names that lot too (services and packaging, with their
// employees and extra data, so that these still name their line). Under the one-lot
// methods the line leaves lot 0 at its purchase price as it now stands.
// The lines the work order made stay on the products' lot. Refuses lines
// of one article with different taxation ("Tip oporezivanja je različit za
// isti artikal po dvije različite primke") and lines whose quantities add
// up to 0.
void SpojiStavkePreneseneRobe(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski);

// Each article line's quantity leaves its lot of the document's warehouse,
// tested against what the lines before it left ("Napravljen je storno
// primke po kojoj je ušao artikal <NAZIV>", "Nedovoljna količina artikla
// <NAZIV>"). Only the lot's KOLICINA falls: its free quantity fell when the
// line was entered. After a transfer the goods came in free while the
// line's hold lies on the stock warehouse's lot: they leave this lot's
// free quantity too (ZadrziPrenesenuRobu). The work order's products are
// held on their lot already.
void SkiniStavkeSaZaliha(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski);

// After the automatic transfer the goods came into the document's
// warehouse free, while the lines' hold went with the goods that left the
// stock warehouse: each moved line holds its quantity of its new lot, as
// the lines of a sale whose goods leave that lot later keep holding it.
// Without a transfer it does nothing.
void ZadrziPrenesenuRobu(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski);

} // namespace velto::stock
