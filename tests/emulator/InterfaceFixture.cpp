/*
 * Gives the tests a fresh printer reached through its exported functions, with its state in a
 * temporary folder and a clock they control. SetUp must run before the first call, since it sets
 * the state directory and rewinds the clock; TearDown resets the device. The opening helpers build
 * on one another, from port to day to receipt with an item to a paid and closed receipt. Their
 * ASSERT checks leave only the helper that failed, so its caller carries on.
 */
#include "InterfaceFixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "DeviceInstance.h"
#include "model/PrinterZone.h"
#include "runtime/device/StateDirectory.h"

namespace {

// Copies exactly four characters because the next field follows without a terminator; "0302" gives
// 0x0302.
unsigned hexField(const char* text) {
    return static_cast<unsigned>(std::strtoul(std::string(text, 4).c_str(), nullptr, 16));
}

}  // namespace

// Returned by reference so that a test can move the time by assigning to it.
std::time_t& testClockTime() {
    static std::time_t now = testClockStart();
    return now;
}

std::time_t testClockStart() {
    std::tm start{};
    start.tm_year = 2025 - 1900;
    start.tm_mon = 11;
    start.tm_mday = 16;
    start.tm_hour = 14;
    start.tm_min = 3;
    start.tm_sec = 7;
    // timegm reads the fields as UTC; taking the zone's offset away gives the instant when clocks
    // in that zone show 14:03:07.
    return timegm(&start) - zavro::emu::kBrazilZoneOffsetSeconds;
}

EarlierStoreZone::EarlierStoreZone() {
    // saved_ stays empty when TZ was unset, which tells the destructor to unset it again.
    if (const char* zone = std::getenv("TZ")) {
        saved_ = zone;
    }
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

EarlierStoreZone::~EarlierStoreZone() {
    if (saved_) {
        ::setenv("TZ", saved_->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

std::time_t EarlierStoreZone::clockStart() {
    // Adding the offset back yields the instant that reads 14:03:07 in UTC.
    return testClockStart() + zavro::emu::kBrazilZoneOffsetSeconds;
}

Status readStatus() {
    // Twenty characters and a terminator: two digits of parameter, two of field, then four groups
    // of four hex digits.
    char text[21];
    std::memset(text, ' ', 20);
    text[20] = '\0';
    Status status;
    status.queryResult = ZAVRO_Obter_Estado_Impressora(text);
    status.parameter = std::atoi(std::string(text, 2).c_str());
    status.field = std::string(text + 2, 2);
    status.communication = hexField(text + 4);
    status.printer = hexField(text + 8);
    status.fiscal = hexField(text + 12);
    status.execution = hexField(text + 16);
    return status;
}

Buffer::Buffer(std::size_t blanks) : text_(blanks, u' '), blanks_(blanks) {
    text_ += u'\0';
    // Text behind the terminator reveals a function that writes past its room.
    text_ += u"GUARD";
}

std::string Buffer::text() const {
    std::string out;
    for (std::size_t i = 0; i < blanks_; ++i) {
        out += static_cast<char>(text_[i]);
    }
    return out;
}

bool Buffer::guardIntact() const {
    // The explicit length 6 is needed because the literal starts with a null, which would
    // otherwise end it at once.
    return text_.substr(blanks_) == std::u16string(u"\0GUARD", 6);
}

void InterfaceTest::SetUp() {
    ::setenv(zavro::emu::kStateDirVariable, folder_.path().c_str(), 1);
    testClockTime() = testClockStart();
    zavro::emu::exports::useClock([] { return testClockTime(); });
}

void InterfaceTest::TearDown() {
    zavro::emu::exports::resetDevice();
}

void InterfaceTest::openPort() {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
}

void InterfaceTest::openPortAndDay() {
    openPort();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
}

void InterfaceTest::openReceiptWithItem() {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(
        ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1), 0);
}

std::string InterfaceTest::query(int32_t (*function)(char16_t*), std::size_t size) {
    Buffer buffer(size);
    EXPECT_EQ(function(buffer.data()), 0);
    EXPECT_TRUE(buffer.guardIntact());
    return buffer.text();
}

std::string InterfaceTest::readFile(const std::string& relative) const {
    std::ifstream in(folder_.path() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void InterfaceTest::closedReceiptPaidWith(const char16_t* method) {
    openReceiptWithItem();
    Buffer subtotal(20);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(method, u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
}
