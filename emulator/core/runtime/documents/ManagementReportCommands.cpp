/*
 * Opens and closes a management report by switching the device's current document. While it is
 * open, freetext::print() accepts text and checkCanOpen() refuses a receipt; close() ends both.
 */
#include "runtime/documents/ManagementReportCommands.h"

#include "model/TotalKeys.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::management {

CallResult open(Change& change, int reportIndex) {
    DeviceState& state = change.write(RowGroup::Device);
    if (state.document != OpenDocument::None) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    // Looked up before the counters move, so an unknown index uses up no document number.
    const ManagementReport* report = state.settings.findReport(reportIndex);
    if (report == nullptr) {
        return CallResult::failure(ExecutionCode::ReportNotFound);
    }
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.addToCounter(&Counters::grg);
    change.issue(IssuedKind::ManagementReport);
    // The document and the index of its report are set together here and cleared together in
    // close().
    state.document = OpenDocument::ManagementReport;
    state.openReport = reportIndex;
    printDocumentHeader(change, "RELATORIO GERENCIAL");
    change.print(centred(report->name));
    change.addToTotal(total::kLinesReports, 1);
    return CallResult::success();
}

CallResult close(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    // Nothing open and a different document open are told apart, so that another document is never
    // closed from here.
    if (state.document != OpenDocument::ManagementReport) {
        return CallResult::failure(state.document == OpenDocument::None ? ExecutionCode::InvalidForState
                                                                        : ExecutionCode::InvalidForDocument);
    }
    printDocumentFooter(change);
    state.document = OpenDocument::None;
    state.openReport = 0;
    return CallResult::success();
}

}  // namespace zavro::emu::management
