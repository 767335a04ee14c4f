#pragma once

#include "db/companylocation.h"

#include <QString>
#include <QStringList>

namespace velto {

// The program-wide record of this program instance: the open company, the
// logged-on user and their rights, the multiuser codes, the current
// warehouse, the company's and the workstation's settings, and the article
// added last. It lives from start to exit and nothing of it is saved; the
// settings come back from their databases at every start and opening.
//
// Everything runs on the user-interface thread, so fields are read and
// written directly. Only the readers named in each group write it.
struct ProgramState
{
    // Open company database: where it is (empty = none open), the connect
    // text (empty or ";pwd=" and the password) and the password as typed.
    db::CompanyLocation PutanjaBaze;
    QString ConnectBaze;
    QString PasswordBaze;

    // User and rights.
    QString Korisnik;
    bool VidljiveNabavneCijene = false;
    bool DozvoljenaPromjenaCijene = false;
    bool DozvoljenZKase = false;
    bool DozvoljenoKnjizenje = false; // also corrects and deletes in the lists no right governs

    // Multiuser codes of this instance, drawn when the warehouse is chosen.
    int MultiuserSifra = 0;
    int MultiuserSifraProizvodnje = 0;
    int MultiuserSifraMeduskladisnice = 0;

    // Current warehouse and its flags.
    int SifraSkladista = 0;
    QString NazivSkladista;
    int SifraSkladistaZaliha = 0;
    int SifraSkladistaRadnihNaloga = 0;
    bool MaloprodajnoSkladiste = false;
    bool DozvoljeniSviRacuni = false;
    bool CijeneIzArtikala = false;

    // Company data.
    QString FormatBrojeva;
    // How article lists read (NAZIV1) and are ordered: by name until the
    // company's choice is read. The order writes names as CROATIAN_KEY(...)
    // (db/croatian.h).
    QString PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
    QString PrikazArtikalaRaspored = QStringLiteral("CROATIAN_KEY(NAZIV)");
    QString ReportVeleprodajnogRacuna;
    QString ReportMaloprodajnogRacuna;
    QString ReportRacunaZaVozilo;

    // Company settings.
    int GodinaKnjizenja = 0;
    QString SkladisnaMetoda;
    QString DodatniTekst;
    bool ProdajaVozila = false;
    bool ArtikliDodatniPodaci = false;
    bool DjelatniciITrajanjeUsluga = false;
    bool SkracenaKalkulacija = false;
    bool PrethodniPodaciUKalkulaciji = false;
    bool AutomatskiRadniNalozi = false;
    bool NaknadnoSkidanjeArtikalaPos = false;
    bool SumiranjeMaloprodajnihRacuna = false;
    bool SumiranjeMeduskladisnicaIPrimki = false;
    bool VanjskiIzvorArtikala = false;
    QString VanjskiIzvorArtikalaPutanja;
    int VanjskiIzvorArtikalaSkladiste = 0;
    QString VanjskiIzvorArtikalaPassword;
    bool PrikazCijenaUValuti = false;
    bool ZatvaranjeProzoraNakonStavke = false;
    bool DodatniZavisniTroskovi = false;
    bool IspisVremenaNaPosRacunu = false;
    bool KoristenjeAmbalaze = false;
    bool SpecifikacijeUsluga = false;
    bool IzborPrimkeUPosKasi = false;
    QString DomacaValuta;

    // Device and program settings of this workstation.
    bool PosPrinter = false;
    QString PosPrinterPort;
    QString PosPrinterInitHexCode;
    int PosPrinterLinePause = 0;
    int PosPrinterLineFeedNumber = 0;
    QString PodnozjePosRacuna; // the foot line of every retail receipt
    bool PosPrinterPaperCut = false;
    QString PosPrinterPaperCutHexCode;
    bool PosPrinterCashDrawer = false;
    QString PosPrinterCashDrawerHexCode;
    bool PosMultiWindow = false;
    bool CustomerDisplay = false;
    QString CustomerDisplayPort; // the serial device, as "/dev/ttyS1"
    QString CustomerDisplaySettings; // "baud,parity,data,stop"
    bool DebugMode = false;
    int ReportZoom = 0;
    // The warehouses whose offers print on their own layout, by whole name,
    // and that layout's file.
    QStringList SkladistaPosebnePonude;
    QString ReportPosebnePonude;
    int PosCodePage = 0;
    bool OtvaranjeZadnjeBaze = false;
    bool PostavkaIspisRacuna = false;
    bool PostavkaIspisRacunaOtpremnice = false;
    bool PostavkaIspisOtpremnice = false;
    // The file an appointment book hands invoices over in; empty for
    // velto_racun.xml in the program's data folder.
    QString DatotekaPredanogRacuna;

    // The article the new-article dialog stored last in this run, empty
    // and 0 before the first. Not the dialog's answer alone: the item
    // dialogs that open it take this article also after a cancel, so that
    // one added earlier in the run, by any window, is offered again.
    QString NoviArtikalNaziv;
    int NoviArtikalSifra = 0;
};

// The one record of this program instance.
ProgramState &state();

} // namespace velto
