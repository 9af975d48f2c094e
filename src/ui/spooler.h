// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's print spooler as Print uses it. The printer surface writes the pages into a
// temporary PDF file, which goes to the spooler whole once the document is finished, so that
// the spooler's answer (a job, or why not) comes back to the program.
#include "app/outcome.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>

#include <memory>
#include <optional>
#include <string>

namespace quorlyn::ui {

class Spooler {
  public:
    virtual ~Spooler() = default;
    // The default printer ("name", or "name/instance"), or "" when none is set up or none
    // of those set up is the default.
    virtual std::string defaultPrinter() const = 0;
    // Whether any printer is set up, the default or not.
    virtual bool hasPrinters() const { return !defaultPrinter().empty(); }
    // The page the printer prints on when a job asks for none: its default paper (the user's
    // choice of it where there is one) with the margins it cannot print in. Nothing when the
    // system does not know the printer's paper.
    virtual std::optional<QPageLayout> defaultPage(const std::string& printer) const = 0;
    // Hands the PDF file to the printer as one job called TITLE: "" when the spooler took
    // it (no fault), otherwise why not.
    virtual PrintFault submit(const std::string& printer, const std::string& pdfPath,
                               const std::string& title) const = 0;
};

// The CUPS spooler of this system, through its client library.
const Spooler& systemSpooler();

// One document for the default printer of a spooler: a printer with that printer's default
// page that writes into a temporary PDF file, which handOver gives to the spooler. The file is
// removed when the job goes, in every outcome.
class SpoolJob {
  public:
    // Null when the spooler has no default printer or no temporary file can be made.
    static std::unique_ptr<SpoolJob> forDefaultPrinter(const Spooler& spooler);

    QPrinter& printer() { return *printer_; }

    // After the document ended: no fault when the spooler took it, otherwise why not.
    PrintFault handOver(const std::string& title) const;

  private:
    SpoolJob(const Spooler& spooler, std::string printerName);

    const Spooler& spooler_;
    std::string printerName_;
    QTemporaryFile file_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace quorlyn::ui
