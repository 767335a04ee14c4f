#pragma once

namespace velto::db {
class Database;
}

// Multiuser codes: each open document (or program instance) holds the
// number of a row of table Multiuser, and tags its lines in the temporary
// twin tables (column Multiuser_sifra) with it, so that two users never see
// or change each other's open lines.
namespace velto::core {

// Draws a new code: the number of a new row of Multiuser, held by this
// process as long as it lives (db/codeowners.h). Inside a transaction the
// row goes with a rollback.
int NovaMultiuserSifra(db::Database &db);

// Gives a code back: deletes its row of Multiuser.
void VratiMultiuserSifru(db::Database &db, int code);


// Gives back what the codes of instances that are gone left: their
// temporary lines of every kind and their prints' marks, what their sales
// lines held of the lots, and their rows of Multiuser. A program killed,
// crashed or cut off never deleted them itself; codes of living instances
// are not touched.
void VratiSifreUgaslihInstanci(db::Database &db);

// The same for the codes this process drew in the company, as a program
// that ends or closes the company does once its windows are closed: the
// next instance finds nothing of it to give back.
void VratiSifreOveInstance(db::Database &db);

// The kinds of open documents whose lines an instance keeps under its own
// code.
enum class PrivremeneStavke {
    Meduskladisnice,
    IzmjeneCijena,
    Narudzbenice,
    Inventure,
    Specifikacije,
    Rezervacije,
    RadniNalozi, // the lines and the cost lines of a work order
    Racuni,
    Primke,
    PovratniceDobavljacima,
    Rashodi,
    Izdatnice,
    Povratnice,
    Odjave,
};

// Deletes the temporary lines of one kind that carry the code; lines of
// other codes stay. A code of 0 deletes exactly the lines tagged 0.
void ObrisiPrivremene(db::Database &db, PrivremeneStavke kind, int code);

// Refuses (velto::Error, in the clerk's words) to post the document whose
// lines carry the code when another window has given them back, as it
// gives back the lines of an instance that is gone, while this process
// held the code (a server that lost the session holding it): the code has
// lost its row of Multiuser, and what may be left under it is not the
// document the clerk typed.
void ProvjeriSifruDokumenta(db::Database &db, int code);

// The same, and refuses a document of the kind with no lines under the
// code ("Dokument nema stavki.").
void ProvjeriStavkeDokumenta(db::Database &db, PrivremeneStavke kind, int code);

// The same for lines whose holds nobody gave back (an instance's leftovers
// from an earlier window): their lots get back what they held.
void ObrisiPrivremeneIVratiNaZalihu(db::Database &db, PrivremeneStavke kind, int code);

} // namespace velto::core
