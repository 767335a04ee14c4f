#include "core/numbering.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using core::Dokument;

namespace {

class Numbering : public ::testing::Test
{
protected:
    void add(const char *table, const char *column, int skladiste, int godina, int broj, const QString &more = {},
             const QVariantList &moreValues = {})
    {
        QVariantList values{skladiste, godina, broj};
        values << moreValues;
        QString columns = QStringLiteral("SKLADISTE, GODINA, %1").arg(QLatin1String(column));
        QString marks = QStringLiteral("?, ?, ?");
        for (const QString &c : more.split(u',', Qt::SkipEmptyParts)) {
            columns += QStringLiteral(", ") + c.trimmed();
            marks += QStringLiteral(", ?");
        }
        company.db().exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(table), columns, marks), values);
    }
    void invoice(int skladiste, int knjiga, int godina, int broj, int uvjet, const char *table = "RACUNI")
    {
        add(table, "\"BROJ RACUNA\"", skladiste, godina, broj, QStringLiteral("IRA, \"UVJET PRODAJE\""),
            {knjiga, uvjet});
    }
    void terms(int sifra, bool own, const QVariant &first)
    {
        company.db().exec(
            QStringLiteral("UPDATE UVJETI_PRODAJE SET SAMOSTALNA_NUMERACIJA = ?, POCETNI_BR_RACUNA = ? WHERE SIFRA = ?"),
            {own ? -1 : 0, first, sifra});
    }

    test::TempCompany company;
};

TEST_F(Numbering, EachKindCountsPerWarehouseAndYearWithoutFillingGaps)
{
    const struct
    {
        Dokument kind;
        const char *table;
        const char *column;
    } kinds[] = {
        {Dokument::IzmjenaCijena, "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA"},
        {Dokument::Meduskladisnica, "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"},
        {Dokument::MaloprodajnaMeduskladisnica, "MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"},
        {Dokument::Narudzbenica, "NARUDZBENICE", "BROJ_NARUDZBENICE"},
        {Dokument::Inventura, "INVENTURE", "BROJ_INVENTURE"},
        {Dokument::RadniNalog, "RADNI_NALOZI", "BROJ_RADNOG_NALOGA"},
        {Dokument::Dopis, "DOPISI", "BROJ_DOPISA"},
        {Dokument::Situacija, "SITUACIJE", "BROJ"},
        {Dokument::Specifikacija, "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE"},
        {Dokument::Rezervacija, "REZERVACIJE", "\"BROJ REZERVACIJE\""},
        {Dokument::PovratnicaDobavljacu, "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU"},
        {Dokument::Rashod, "RASHODI", "BROJ_RASHODA"},
        {Dokument::Izdatnica, "IZDATNICE", "BROJ"},
        {Dokument::Povratnica, "POVRATNICE", "BROJ"},
        {Dokument::Otpremnica, "OTPREMNICE", "BROJ_OTPREMNICE"},
        {Dokument::Odjava, "ODJAVE", "BROJ_ODJAVE"},
    };
    for (const auto &k : kinds) {
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2026), 1) << k.table;
        for (int broj : {1, 2, 5})
            add(k.table, k.column, 1, 2026, broj);
        add(k.table, k.column, 2, 2026, 40); // another warehouse
        add(k.table, k.column, 1, 2025, 90); // another year
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2026), 6) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 2, 2026), 41) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2025), 91) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 3, 2026), 1) << k.table;
    }
}

TEST_F(Numbering, ReceivingNotesCountPerType)
{
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 1);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 100001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 3), 200001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 7), 600001);
    EXPECT_THROW(core::NoviBrojPrimke(company.db(), 1, 2026, 0), Error);

    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 7, QStringLiteral("TIP_PRIMKE"), {1});
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 100001, QStringLiteral("TIP_PRIMKE"), {2});
    add("PRIMKE", "\"BROJ PRIMKE\"", 2, 2026, 30, QStringLiteral("TIP_PRIMKE"), {1});
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 8);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 100002);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 3), 200001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 2, 2026, 1), 31);

    // A note numbered in another type's range neither takes its type's
    // numbering there nor has its number given again.
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 9, QStringLiteral("TIP_PRIMKE"), {7});
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 150000, QStringLiteral("TIP_PRIMKE"), {1});
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 7), 600001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 10);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 150001);
}

TEST_F(Numbering, ProFormasAndOfficeDocumentsCountPerBookAndType)
{
    add("PREDRACUNI", "\"BROJ RACUNA\"", 1, 2026, 4, QStringLiteral("IRA"), {1});
    EXPECT_EQ(core::NoviBrojPredracuna(company.db(), 1, 2026, 1), 5);
    EXPECT_EQ(core::NoviBrojPredracuna(company.db(), 1, 2026, 2), 1);

    add("WordDokumenti", "BROJ", 1, 2026, 3, QStringLiteral("TIP_DOKUMENTA"), {2});
    EXPECT_EQ(core::NoviBrojWordDokumenta(company.db(), 1, 2026, 2), 4);
    EXPECT_EQ(core::NoviBrojWordDokumenta(company.db(), 1, 2026, 1), 1);
}

TEST_F(Numbering, InvoicesShareOneSequenceExceptRetailAndOwnNumbering)
{
    terms(1, false, 1);
    terms(2, false, 1);
    terms(3, true, 500);
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2), 1);
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 500) << "own numbering starts at its first number";
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 1);

    for (int broj = 1; broj <= 12; ++broj)
        invoice(1, 1, 2026, broj, 2);
    invoice(1, 1, 2026, 500, 3);
    invoice(1, 1, 2026, 40, 1);  // retail
    invoice(1, 2, 2026, 900, 2); // another book
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2), 501) << "the shared sequence counts them all";
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 501);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 41);
    terms(1, true, 1000);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 41) << "own numbering of terms 1 is moot";
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 2, 2), 901);
}

TEST_F(Numbering, RetailStartsAtTheStartingNumberOfTermsOne)
{
    terms(1, false, 100);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 100);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1, true), 100);
    invoice(1, 1, 2026, 100, 1, "RACUNI_DETALJNO");
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1, true), 101);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 100) << "detailed receipts count apart";
}

TEST_F(Numbering, MissingTermsOrStartingNumberIsAnError)
{
    EXPECT_THROW(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 9999), Error);
    terms(3, true, QVariant());
    EXPECT_THROW(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), Error);
    terms(3, true, 0);
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 0);
}

TEST_F(Numbering, CancellationOrdinalIsSharedByThreeKinds)
{
    EXPECT_EQ(core::NoviRbrStornoDokumenta(company.db(), 1, 2026), 1);
    add("RACUNI", "\"BROJ RACUNA\"", 1, 2026, 1, QStringLiteral("IRA, RBR_STORNO_DOKUMENTA"), {1, 4});
    add("IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", 1, 2026, 1, QStringLiteral("RBR_STORNO_DOKUMENTA"), {7});
    add("SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", 2, 2026, 1, QStringLiteral("RBR_STORNO_DOKUMENTA"), {20});
    EXPECT_EQ(core::NoviRbrStornoDokumenta(company.db(), 1, 2026), 8);
}

} // namespace
