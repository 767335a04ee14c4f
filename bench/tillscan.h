#pragma once

#include "company.h"

#include "db/database.h"
#include "pos/lineentry.h"
#include "stock/articles/articlelookups.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace velto::bench {

// The till's scan of an article by its barcode, as the till scans it: the
// article found and one unit of it put on receipt 1 of the till of this
// code (warehouse 1 selling its own lots, 2026, "FIFO").
class TillScan
{
public:
    TillScan(db::Database &db, int tillCode)
        : m_db(db)
    {
        m_receipt.skladiste = 1;
        m_receipt.godina = 2026;
        m_receipt.skladisteZaliha = 1;
        m_receipt.multiuser = tillCode;
        m_receipt.brojRacuna = 1;
        m_receipt.datum = QDate(2026, 3, 10);
        m_receipt.kupac = 1;
        m_settings.skladisnaMetoda = QStringLiteral("FIFO");
    }

    void operator()(int artikal)
    {
        const QVariant found = stock::nadjiArtikal(m_db, stock::StupacArtikla::Barkod, BenchCompany::barcode(artikal));
        benchmark::DoNotOptimize(pos::UpisiStavkuRacuna(m_db, m_receipt, m_settings, found.toInt(), pos::anyLot, 1, 0));
    }

private:
    db::Database &m_db;
    pos::TillReceipt m_receipt;
    pos::TillSettings m_settings;
};

} // namespace velto::bench
