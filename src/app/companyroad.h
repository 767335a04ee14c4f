#pragma once

#include <QObject>

namespace velto::app {

class VeltoMain;

// Opening, creating and closing a company database, the warehouse switch
// and the exit steps: the commands of the main window that change which
// company is open.
class CompanyRoad : public QObject
{
    Q_OBJECT
public:
    explicit CompanyRoad(VeltoMain &window);

    // The company menu's commands. Closing the company stops, the company
    // open, when a window of it stays open (false).
    void Otvori();
    void otvoriZadnju(int n);
    bool Zatvori();
    void zatvoriSKopijom();
    void UpisNovog();
    void promjenaSkladista(int index);
    // "Prijenos u novu godinu": the year-end transfer, after which the
    // program goes on in the new company.
    void prijenosUNovuGodinu();

    // What the program does when the user has agreed to leave.
    void izlaz();

private:
    void connectHooks();
    void companyRoad();
    bool newCompanyFile(const QString &adminPassword);
    bool newServerCompany(const QString &adminPassword);
    void dropCompany();
    void startWork();
    void openCompanyState();
    bool repair(const QString &damage);

    VeltoMain &m_window;
};

} // namespace velto::app
