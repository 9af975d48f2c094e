// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spooler.h"

#include "ui/qtext.h"

#include <QDir>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cstdlib>

namespace quorlyn::ui {
namespace {

// A destination of the spooler, freed on every path.
struct Destination {
    cups_dest_t* dest = nullptr;
    explicit Destination(const std::string& printer) {
        const auto slash = printer.find('/');
        const std::string name = printer.substr(0, slash);
        const std::string instance = slash == std::string::npos ? "" : printer.substr(slash + 1);
        dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(),
                                instance.empty() ? nullptr : instance.c_str());
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    ~Destination() {
        if (dest) cupsFreeDests(1, dest);
    }
    const char* option(const char* name) const {
        return cupsGetOption(name, dest->num_options, dest->options);
    }
};

class CupsSpooler : public Spooler {
  public:
    std::string defaultPrinter() const override {
        const Destination d("");
        if (!d.dest) return "";
        std::string name = d.dest->name;
        if (d.dest->instance) name += std::string("/") + d.dest->instance;
        return name;
    }

    bool hasPrinters() const override {
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        cupsFreeDests(count, dests);
        return count > 0;
    }

    std::optional<QPageLayout> defaultPage(const std::string& printer) const override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(qs(printer));
        if (info.isNull()) return std::nullopt;
        // A printer made for it keeps the paper of the user's locale whenever the printer has
        // that paper too, whatever paper it is set to: its default page size is asked for.
        QPrinter native(info, QPrinter::HighResolution);
        if (const QPageSize size = info.defaultPageSize(); size.isValid()) native.setPageSize(size);
        QPageLayout page = native.pageLayout();
        // All the printer can print on: its own margins, not the toolkit's wider default ones.
        page.setMargins(page.minimumMargins());
        return page;
    }

    PrintFault submit(const std::string& printer, const std::string& pdfPath,
                      const std::string& title) const override {
        const Destination d(printer);
        if (!d.dest) return {PrintFault::Kind::NotSetUp, printer, {}};
        // A stopped printer would keep the job in its queue without a word, and print it
        // whenever it is started again, perhaps after the user has printed once more.
        const char* state = d.option("printer-state");
        if (state && std::atoi(state) == IPP_PSTATE_STOPPED)
            return {PrintFault::Kind::Stopped, printer, {}};
        // The printer's own defaults and the user's (lpoptions) go with the job, as with lp.
        const int job = cupsPrintFile(d.dest->name, pdfPath.c_str(), title.c_str(),
                                      d.dest->num_options, d.dest->options);
        if (job > 0) return {};
        const char* why = cupsLastErrorString();
        return {PrintFault::Kind::Refused, printer, why ? why : ""};
    }
};

} // namespace

const Spooler& systemSpooler() {
    static const CupsSpooler spooler;
    return spooler;
}

SpoolJob::SpoolJob(const Spooler& spooler, std::string printerName)
    : spooler_(spooler), printerName_(std::move(printerName)),
      file_(QDir::tempPath() + QStringLiteral("/quorlyn-print-XXXXXX.pdf")) {}

std::unique_ptr<SpoolJob> SpoolJob::forDefaultPrinter(const Spooler& spooler) {
    std::string name = spooler.defaultPrinter();
    if (name.empty()) return nullptr;
    std::unique_ptr<SpoolJob> job(new SpoolJob(spooler, std::move(name)));
    // Made now (only its owner may read it) and closed: the printer writes it by its name.
    if (!job->file_.open()) return nullptr;
    job->file_.close();

    // The pages are the printer's own paper, so that the job is printed as it was laid out,
    // neither scaled nor cut; where the system does not know it, the toolkit's default paper.
    job->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->printer_->setOutputFormat(QPrinter::PdfFormat);
    if (const std::optional<QPageLayout> page = spooler.defaultPage(job->printerName_))
        job->printer_->setPageLayout(*page);
    job->printer_->setOutputFileName(job->file_.fileName());
    return job;
}

PrintFault SpoolJob::handOver(const std::string& title) const {
    return spooler_.submit(printerName_, QFile::encodeName(file_.fileName()).toStdString(), title);
}

} // namespace quorlyn::ui
