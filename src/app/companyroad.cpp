#include "app/companyroad.h"

#include "admin/administrationwindow.h"
#include "admin/companydatadialog.h"
#include "admin/databasemaintenancedialog.h"
#include "admin/planner.h"
#include "admin/userswindow.h"
#include "app/aboutdialog.h"
#include "app/administratorpassword.h"
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "app/endprogram.h"
#include "app/installation.h"
#include "app/logindialog.h"
#include "app/menurights.h"
#include "app/newcompany.h"
#include "app/recentdatabases.h"
#include "app/startofwork.h"
#include "app/veltomain.h"
#include "app/warehousechoicedialog.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/codeowners.h"
#include "db/companylocation.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/enginetext.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/serveraddress.h"
#include "exchange/transferpackagewindow.h"
#include "kit/filedialogs.h"
#include "kit/messages.h"
#include "kit/progressdialog.h"
#include "kit/servercompanydialog.h"
#include "kit/serverlogon.h"
#include "kit/statustext.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "menus/menudispatch.h"
#include "pos/messageserver.h"
#include "pos/receiptpaymentdialog.h"
#include "sales/invoices/laterlevelling.h"
#include "sales/posting/invoicepayment.h"
#include "state/instancecodes.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "state/settingsreading.h"
#include "stock/stocktaking/purchasevaluecheckwindow.h"
#include "yearend/yearendtransfer.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>

namespace velto::app {

namespace {

std::optional<QString> askDatabasePassword()
{
    QWidget *parent = glavniProzor();
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, QStringLiteral("Velto"),
                                                 QStringLiteral("Upišite password za izabranu bazu podataka."),
                                                 QLineEdit::Password, {}, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

// The file dialog of opening and of a new company: a name that does not
// exist may be typed, and ".mdb" is added to a name without one. No
// company when the user gives up.
db::CompanyLocation chooseCompanyFile(QWidget *parent, const QString &title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, companyFolder(), QStringLiteral("Velto datoteke (*.mdb)"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("mdb"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    kit::fitFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? db::CompanyLocation::file(dialog.selectedFiles().value(0))
                                              : db::CompanyLocation();
}

enum class CompanyKind { File, Server };

// Where the company is or is to be: in a file, or in a database on a
// server; nothing when the user gives up.
std::optional<CompanyKind> askCompanyKind(QWidget *parent, const QString &title, const QString &question)
{
    switch (kit::choose(parent, title, question,
        { QStringLiteral("Datoteka"), QStringLiteral("Poslužitelj"), QStringLiteral("Odustani") })) {
    case 0:
        return CompanyKind::File;
    case 1:
        return CompanyKind::Server;
    default:
        return std::nullopt;
    }
}

// The server company the user names in the form, once the attempt on it
// has gone through; no company when the user gives up. The form starts
// from the server and user of the latest server company in the recent
// list.
db::CompanyLocation chooseServerCompany(QWidget *parent, const QString &title,
                                        const kit::ServerCompanyDialog::Attempt &attempt)
{
    kit::ServerCompanyDialog form(title, attempt, parent);
    for (const db::CompanyLocation &recent : zadnjeBaze()) {
        if (const std::optional<db::ServerAddress> &address = recent.serverAddress()) {
            form.setAddress(address->withDatabase(QString()), false);
            break;
        }
    }
    return form.exec() == QDialog::Accepted ? db::CompanyLocation::server(form.address()) : db::CompanyLocation();
}

// A server company of the recent list is reached with the password of its
// server and user, asked once in a run unless the client library's own
// password file logs on; false when the user gives up. A file, or an
// address that names no server, needs none here.
bool reachRecentServer(QWidget *parent, const db::CompanyLocation &location)
{
    const std::optional<db::ServerAddress> &address = location.serverAddress();
    // The password this run knows, or the client library's own; asked only
    // when the server refuses it.
    if (!address || kit::logOnToServer(*address, db::serverPassword(*address)).isEmpty())
        return true;
    kit::ServerCompanyDialog form(QStringLiteral("Otvaranje baze podataka"), &kit::logOnToServer, parent);
    form.setAddress(*address, true);
    return form.exec() == QDialog::Accepted;
}

} // namespace

CompanyRoad::CompanyRoad(VeltoMain &window)
    : QObject(&window)
    , m_window(window)
{
    connect(&window, &VeltoMain::openRequested, this, &CompanyRoad::Otvori);
    connect(&window, &VeltoMain::recentRequested, this, &CompanyRoad::otvoriZadnju);
    connect(&window, &VeltoMain::closeRequested, this, &CompanyRoad::Zatvori);
    connect(&window, &VeltoMain::closeWithBackupRequested, this, &CompanyRoad::zatvoriSKopijom);
    connect(&window, &VeltoMain::newCompanyRequested, this, &CompanyRoad::UpisNovog);
    connect(&window, &VeltoMain::warehouseActivated, this, &CompanyRoad::promjenaSkladista);
    connect(&window, &VeltoMain::aboutRequested, this, [this] { AboutDialog(&m_window).exec(); });
    connect(&window, &VeltoMain::maintenanceRequested, this, [this] {
        admin::DatabaseMaintenanceDialog maintenance(
            { &imaLozinkuPrograma, &provjeriLozinkuPrograma, &postaviLozinkuPrograma }, &postaviPasswordBaze, &m_window);
        maintenance.exec();
        if (maintenance.transferRequested()) {
            exchange::TransferPackageWindow transfer(&m_window);
            transfer.exec();
            return;
        }
        // A company just moved onto a server, opened there at once.
        if (const db::CompanyLocation &moved = maintenance.companyToOpen(); !moved.isEmpty()) {
            if (!state().PutanjaBaze.isEmpty() && !Zatvori())
                return;
            kit::setStatusText(QStringLiteral(" Otvaranje poduzeća"));
            state().Korisnik.clear();
            state().PutanjaBaze = moved;
            companyRoad();
        }
    });
    connect(window.menuAction(QStringLiteral("Prijenos")), &QAction::triggered, this,
            &CompanyRoad::prijenosUNovuGodinu);
    connect(window.menuAction(QStringLiteral("Sifarnici_Korisnici")), &QAction::triggered, this,
            [this] { admin::UsersWindow::showUsers(&m_window); });
    menus::poveziIzbornik([this](const QString &name, int index) { return m_window.menuAction(name, index); },
                          this);
    connect(&window, &VeltoMain::plannerRequested, this, [] { admin::OtvoriPlaner(); });
    connect(&window, &VeltoMain::administrationRequested, this, [] {
        admin::AdministrationWindow::showAdministration(
            { &stock::PurchaseValueCheckWindow::showCheck, &sales::NaknadneIzmjeneCijena });
    });
    connect(&window, &VeltoMain::companyDataRequested, this, [this] {
        kit::setStatusText(QStringLiteral(" Podaci o poduzeću"));
        admin::CompanyDataDialog(&m_window).exec();
    });
    window.setExitSteps([this] { izlaz(); });
    connectHooks();
}

// What the windows of other areas ask of the main window.
void CompanyRoad::connectHooks()
{
    keepInstanceCodesAcrossRestarts();
    MainWindowHooks &hooks = mainWindowHooks();
    hooks.refillWarehouses = [this] {
        QComboBox *combo = m_window.warehouseCombo();
        const QSignalBlocker quiet(combo);
        combo->clear();
        try {
            db::Database db(state().PutanjaBaze);
            QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV")));
            while (q.next())
                combo->addItem(q.value(0).toString(), q.value(1));
        } catch (const Error &error) {
            kit::showError(&m_window, error);
        }
    };
    hooks.showWarehouse = [this](const QString &name) {
        QComboBox *combo = m_window.warehouseCombo();
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(name));
    };
    hooks.setMenuItemVisible = [this](const QString &item, bool visible) {
        if (QAction *action = m_window.menuAction(item))
            action->setVisible(visible);
    };
    hooks.setCaption = [] { PostaviNaslovGlavnogProzora(); };
    hooks.leaveProgram = [this] { m_window.leaveWithoutQuestion(); };
    sales::naplataRacuna() = [](QWidget *parent, const sales::NaplataRacuna &r) {
        pos::platiRacun(parent, { r.brojRacuna, r.ira, r.datumRacuna, r.sifraPartnera, r.iznosRacuna, r.vecPlaceno });
    };
    books::placanjeUpisanogRacuna() = &ledgers::platiUpisaniRacun;
    hooks.readSettingsAgain = &ponovoUcitajPostavke;
    hooks.logOnAgain = [this] {
        LoginDialog login(&m_window);
        login.exec();
        if (state().Korisnik.isEmpty())
            ZavrsiProgramOdmah();
        PrimijeniPravaKorisnika();
    };
}

void CompanyRoad::Otvori()
{
    kit::setStatusText(QStringLiteral(" Otvaranje poduzeća"));
    state().Korisnik.clear();
    const QString title = QStringLiteral("Otvaranje baze podataka");
    const std::optional<CompanyKind> kind =
        askCompanyKind(&m_window, title, QStringLiteral("Gdje je baza podataka poduzeća?"));
    if (!kind)
        return;
    if (*kind == CompanyKind::Server) {
        state().PutanjaBaze = chooseServerCompany(&m_window, title, &kit::logOnToServer);
        if (state().PutanjaBaze.isEmpty())
            return;
    } else {
        state().PutanjaBaze = chooseCompanyFile(&m_window, title, QFileDialog::AcceptOpen);
    }
    companyRoad();
}

void CompanyRoad::otvoriZadnju(int n)
{
    state().Korisnik.clear();
    const db::CompanyLocation recent = zadnjeBaze().value(n - 1);
    if (n == 1 && recent.isEmpty())
        return;
    if (recent.isFile() && !QFileInfo::exists(recent.filePath())) {
        kit::inform(&m_window, QStringLiteral("Ove datoteke nema."));
        UkloniZadnjuBazu(n);
        m_window.PrikaziZadnjeBaze();
        return;
    }
    if (!reachRecentServer(&m_window, recent))
        return;
    if (!state().PutanjaBaze.isEmpty() && !Zatvori())
        return;
    kit::setStatusText(QStringLiteral(" Otvaranje poduzeća"));
    state().PutanjaBaze = recent;
    companyRoad();
}

void CompanyRoad::companyRoad()
{
    ProgramState &s = state();
    QString why;
    switch (ProvjeriBazu(s.PutanjaBaze, askDatabasePassword, &why)) {
    case OpenCheck::Ok:
        PostaviNaslovGlavnogProzora();
        break;
    case OpenCheck::WrongPassword:
        kit::inform(&m_window, QStringLiteral("Nije upisan točan password."));
        dropCompany();
        return;
    case OpenCheck::Failed:
        if (!why.isEmpty())
            kit::inform(&m_window, why);
        dropCompany();
        return;
    case OpenCheck::Damaged:
        if (!repair(why))
            return;
        break;
    }
    if (samoZaCitanje(s.PutanjaBaze))
        kit::inform(&m_window, db::readOnlyMessage(s.PutanjaBaze.filePath()));
    if (const QString network = mrezniDisk(s.PutanjaBaze); !network.isEmpty())
        kit::inform(&m_window, network);

    LoginDialog login(&m_window);
    login.exec();
    if (s.Korisnik.isEmpty()) {
        dropCompany();
        return;
    }
    startWork();
}

// The repair of a damaged file; true when the repaired file passes the
// open check.
bool CompanyRoad::repair(const QString &damage)
{
    kit::inform(&m_window, damage + u'\n'
                               + QStringLiteral("Nije izabrana Velto datoteka ili je datoteka oštećena. Bit će napravljen "
                                                "popravak datoteke."));
    QStringList notes;
    try {
        notes = PopraviBazu(state().PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
        dropCompany();
        return false;
    }
    notes.append(QStringLiteral("Popravak datoteke napravljen uspješno. Možete nastaviti sa radom."));
    kit::inform(&m_window, notes.join(u'\n'));
    QString why;
    switch (ProvjeriBazu(state().PutanjaBaze, askDatabasePassword, &why)) {
    case OpenCheck::Ok:
        return true;
    case OpenCheck::WrongPassword:
        kit::inform(&m_window, QStringLiteral("Nije upisan točan password."));
        break;
    default:
        kit::inform(&m_window, QStringLiteral("Ni nakon popravka poduzeće se ne može otvoriti. %1").arg(why));
        break;
    }
    dropCompany();
    return false;
}

void CompanyRoad::dropCompany()
{
    zatvoriBazu();
    ProgramState &s = state();
    s.PutanjaBaze.clear();
    s.ConnectBaze.clear();
    s.PasswordBaze.clear();
    m_window.setWindowTitle(QStringLiteral("Velto"));
}

// The warehouse choice, the company-open state and today's planner.
void CompanyRoad::startWork()
{
    WarehouseChoiceDialog(&m_window).exec();
    openCompanyState();
    admin::PrikaziDanasnjiPlaner();
}

void CompanyRoad::openCompanyState()
{
    m_window.setCompanyOpen(true);
    m_window.toolbar_promjena();
    PrimijeniPravaKorisnika();
}

bool CompanyRoad::Zatvori()
{
    kit::setStatusText(QStringLiteral(" Zatvaranje poduzeća"));
    // A document its user would not give up keeps the company open: closed
    // under it, its window would show lines already given back.
    if (!m_window.closeOtherWindows())
        return false;
    // With its windows closed, the program gives back what its codes hold;
    // a file's statistics are kept fresh here, a server keeps its own.
    try {
        if (!state().PutanjaBaze.isEmpty()) {
            db::Database db(state().PutanjaBaze);
            core::VratiSifreOveInstance(db);
            if (state().PutanjaBaze.isFile())
                db::keepPlannerStatisticsFresh(db);
        }
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
    ZapamtiZadnjuBazu(state().PutanjaBaze);
    dropCompany();
    m_window.setCompanyOpen(false);
    m_window.toolbar_promjena();
    m_window.PrikaziZadnjeBaze();
    return true;
}

void CompanyRoad::zatvoriSKopijom()
{
    if (!m_window.closeOtherWindows())
        return;
    if (ProvjeriBazu(state().PutanjaBaze, askDatabasePassword) == OpenCheck::Ok)
        for (const QString &note : AutomatskaKopijaBaze(state().PutanjaBaze))
            kit::inform(&m_window, note);
    Zatvori();
}

void CompanyRoad::UpisNovog()
{
    ProgramState &s = state();
    kit::setStatusText(QStringLiteral(" Upis novog poduzeća"));
    const std::optional<CompanyKind> kind = askCompanyKind(&m_window, QStringLiteral("Novo poduzeće"),
                                                           QStringLiteral("Gdje će biti baza podataka poduzeća?"));
    if (!kind)
        return;
    // Asked before anything is made: no company is ever open to an "admin"
    // without a password.
    const std::optional<QString> adminPassword = askAdministratorPassword(&m_window);
    if (!adminPassword)
        return;
    if (!(*kind == CompanyKind::Server ? newServerCompany(*adminPassword) : newCompanyFile(*adminPassword)))
        return;
    if (const QString network = mrezniDisk(s.PutanjaBaze); !network.isEmpty())
        kit::inform(&m_window, network);
    admin::CompanyDataDialog(&m_window).exec();
    LoginDialog login(&m_window);
    login.offerUserName(QStringLiteral("admin"));
    login.exec();
    if (s.Korisnik.isEmpty())
        ZavrsiProgramOdmah();
    startWork();
}

// A new company file from the program's empty company; false when none
// was made.
bool CompanyRoad::newCompanyFile(const QString &adminPassword)
{
    ProgramState &s = state();
    s.PutanjaBaze = chooseCompanyFile(&m_window, QStringLiteral("Novo poduzeće"), QFileDialog::AcceptSave);
    if (s.PutanjaBaze.isEmpty())
        return false;
    try {
        kit::ProgressDialog napredak(&m_window, QStringLiteral("Novo poduzeće"));
        napraviNovoPoduzece(s.PutanjaBaze, adminPassword, napredak);
        // Held as soon as it has its name: on a network drive that keeps
        // another PC out of the new company.
        zadrziBazu(s.PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
        dropCompany();
        return false;
    }
    return true;
}

// A new company database on a server the user names, made as the form's
// OK is pressed (what keeps it from being made is said there); false when
// none was made.
bool CompanyRoad::newServerCompany(const QString &adminPassword)
{
    ProgramState &s = state();
    s.PutanjaBaze = chooseServerCompany(&m_window, QStringLiteral("Novo poduzeće"),
                                        [&adminPassword](const db::ServerAddress &address, const QString &password) {
                                            return kit::createOnServer(address, password, [&] {
                                                napraviNovoPoduzece(db::CompanyLocation::server(address),
                                                                    adminPassword);
                                            });
                                        });
    return !s.PutanjaBaze.isEmpty();
}

namespace {

// The transfer date as the user types it; nothing when the user gives up.
std::optional<QDate> askTransferDate(QWidget *parent)
{
    for (;;) {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, QString(),
                                                   QStringLiteral("Upišite datum na koji će se knjižiti prijenos."),
                                                   QLineEdit::Normal, {}, &ok);
        if (!ok)
            return std::nullopt;
        if (const QDate date = core::parseDate(text.trimmed()); date.isValid())
            return date;
    }
}

// The new company's place: a file beside the company file, or a database
// of the same server; no company when the user gives up.
db::CompanyLocation askNewCompany(QWidget *parent, const db::CompanyLocation &current)
{
    const std::optional<db::ServerAddress> &server = current.serverAddress();
    if (!server)
        return chooseCompanyFile(parent, QStringLiteral("Nova datoteka"), QFileDialog::AcceptSave);
    bool ok = false;
    const QString name = QInputDialog::getText(parent, QStringLiteral("Nova baza podataka"),
                                               QStringLiteral("Upišite ime nove baze podataka na poslužitelju."),
                                               QLineEdit::Normal, {}, &ok)
                             .trimmed();
    return ok && !name.isEmpty() ? db::CompanyLocation::server(server->withDatabase(name)) : db::CompanyLocation();
}

} // namespace

void CompanyRoad::prijenosUNovuGodinu()
{
    ProgramState &s = state();
    const QString title = QStringLiteral("Prijenos u novu godinu");
    if (!kit::ask(&m_window, QStringLiteral("Želite li napraviti prijenos u novu godinu?"), title))
        return;
    yearend::PrijenosUNovuGodinu prijenos;
    const bool viseGodina
        = kit::askYesFirst(&m_window, QStringLiteral("Želite li u bazi imati podatke od više godina?"), title);
    const std::optional<QDate> datum = askTransferDate(&m_window);
    if (!datum)
        return;
    prijenos.staraBaza = s.PutanjaBaze;
    prijenos.datum = *datum;
    prijenos.staraGodina = s.GodinaKnjizenja;
    prijenos.skladisnaMetoda = s.SkladisnaMetoda;
    try {
        yearend::provjeriDatumPrijenosa(prijenos);
        prijenos.novaBaza = askNewCompany(&m_window, s.PutanjaBaze);
        yearend::provjeriPrijenos(prijenos);
    } catch (const Error &refusal) {
        kit::inform(&m_window, refusal.message());
        return;
    }
    if (viseGodina)
        prijenos.obrisiPlaceneRacune = kit::ask(
            &m_window, QStringLiteral("Želite li izbrisati plaćene račune iz prethodnih godina?"),
            QStringLiteral("Prijenos"));
    // Open documents belong to the old company and its year; the old one
    // gets its multiuser codes back as a company closed does (a copy on a
    // server is made of a database nobody is connected to, the session
    // that held the codes included). A document its user would not give up
    // stops the transfer.
    if (!m_window.closeOtherWindows())
        return;
    try {
        {
            db::Database old(s.PutanjaBaze);
            core::VratiSifreOveInstance(old);
        }
        db::letGoHoldingSession(s.PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
    bool carried = true;
    try {
        kit::ProgressDialog napredak(&m_window, QStringLiteral("Prijenos u novu godinu"));
        viseGodina ? yearend::PrijenosUIstojBazi(prijenos, napredak) : yearend::PrijenosUNovuBazu(prijenos, napredak);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
        kit::inform(&m_window, yearend::greskaPrijenosa);
        carried = false;
    }
    if (carried) {
        // The closed year's last weekday copy is taken now: from here on
        // the copy on leaving is the new company's.
        for (const QString &note : AutomatskaKopijaBaze(prijenos.staraBaza))
            kit::inform(&m_window, note);
        kit::inform(&m_window, yearend::prijenosUspio);
        // The program goes on in the new company, in its new year.
        zatvoriBazu();
        s.PutanjaBaze = prijenos.novaBaza;
    }
    // Codes of the company the program works in, given by it.
    try {
        zadrziBazu(s.PutanjaBaze);
        db::Database db(s.PutanjaBaze);
        drawInstanceCodes(db);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
    if (!carried)
        return;
    ponovoUcitajPostavke(&m_window);
    if (mainWindowHooks().refillWarehouses)
        mainWindowHooks().refillWarehouses();
    if (mainWindowHooks().showWarehouse)
        mainWindowHooks().showWarehouse(s.NazivSkladista);
    PostaviNaslovGlavnogProzora();
    kit::inform(&m_window, QStringLiteral("Program sada radi u bazi podataka %1, godina %2.")
                               .arg(QDir::toNativeSeparators(s.PutanjaBaze.displayName()))
                               .arg(s.GodinaKnjizenja));
}

void CompanyRoad::promjenaSkladista(int index)
{
    ProgramState &s = state();
    QComboBox *combo = m_window.warehouseCombo();
    if (index < 0 || combo->itemText(index) == s.NazivSkladista)
        return;
    // The open documents belong to the warehouse shown: one that stays
    // open keeps it.
    if (!m_window.closeOtherWindows()) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(s.NazivSkladista));
        return;
    }
    s.SifraSkladista = combo->itemData(index).toInt();
    s.NazivSkladista = combo->itemText(index);
    PostaviNaslovGlavnogProzora();
    try {
        db::Database db(s.PutanjaBaze);
        const std::optional<bool> consignment = UcitajSkladiste(db, s.SifraSkladista, s);
        if (!consignment) {
            kit::inform(&m_window, QStringLiteral("Nije izabrano skladište !"));
            return;
        }
        setMenuItemsVisible(consignmentItems(), *consignment);
        ZapamtiZadnjeSkladiste(s.PutanjaBaze, s.SifraSkladista);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
}

void CompanyRoad::izlaz()
{
    pos::ZaustaviPrijemPoruka();
    ProgramState &s = state();
    try {
        if (!s.PutanjaBaze.isEmpty()) {
            // Its windows closed, the program gives back what its codes hold:
            // the next instance finds nothing of it to give back.
            db::Database db(s.PutanjaBaze);
            core::VratiSifreOveInstance(db);
            if (s.PutanjaBaze.isFile())
                db::keepPlannerStatisticsFresh(db);
        }
        if (ProvjeriBazu(s.PutanjaBaze, askDatabasePassword) == OpenCheck::Ok)
            for (const QString &note : AutomatskaKopijaBaze(s.PutanjaBaze))
                kit::inform(&m_window, note);
        if (!s.PutanjaBaze.isEmpty())
            ZapamtiZadnjuBazu(s.PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
    // Let go of as the program leaves, and with it the lock file, unless
    // another instance has the company open.
    zatvoriBazu();
}

} // namespace velto::app
