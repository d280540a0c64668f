/*
 * Checks how account details are enciphered and where the key comes from. A key given in the
 * settings is used directly; otherwise the installation keeps one in account.key in its storage
 * folder. StoredAccount builds on both, so a changed key file makes the stored details unreadable.
 */
#include "data/SecureString.h"

#include "common/Settings.h"
#include "data/StoredAccount.h"
#include "runtime/storage/File.h"
#include "support/AppTest.h"

#include <filesystem>

namespace qm {
namespace {

using SecureStringTest = AppTest;

const QString KEY = "000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F";

TEST_F(SecureStringTest, ReadsWhatAnotherImplementationEnciphered) {
    // The vector 0f0e…00, then the output of `openssl enc -aes-256-ofb` under it.
    Settings::current().accountKey = KEY;
    EXPECT_EQ(SecureString::decode("Dw4NDAsKCQgHBgUEAwIBAAjeIJMMACxDHMWo5O865Mx4VC/77MwnPSY2saZ6"),
              "zoë@school.example, 2 blocks");
    // With a key in the settings, no key file is created.
    EXPECT_FALSE(File::storageFolder().resolve("account.key").exists());
}

TEST_F(SecureStringTest, EveryTextComesBackAndIsNeverStoredTheSameTwice) {
    for (const QString& text : {QString("a"), QString("pä ss😀\n"), QChar(0xFEFF) + QString(40, 'x')}) {
        const QString stored = SecureString::encode(text);
        EXPECT_EQ(SecureString::decode(stored), text);
        // The 16 bytes of the vector come first, then as many bytes as the UTF-8 text has, without
        // padding: "a" gives 17.
        EXPECT_EQ(QByteArray::fromBase64(stored.toLatin1()).size(), 16 + text.toUtf8().size());
        // Each call takes a new vector, so equal texts differ once stored.
        EXPECT_NE(SecureString::encode(text), stored);
    }
    EXPECT_EQ(SecureString::encode(""), "");
    // AAAA is valid Base64 but gives three bytes, too few for the vector.
    for (const char* damaged : {"", "AAAA", "not Base64!"})
        EXPECT_EQ(SecureString::decode(damaged), "");
}

TEST_F(SecureStringTest, AnInstallationHasAPrivateKeyAndDetailsUnderAnotherAreIgnored) {
    StoredAccount{"7", {QString(60, 'a') + "@school.example", "secret"}}.store();
    EXPECT_EQ(StoredAccount::load().value_or(StoredAccount()).credentials.password, "secret");
    const File key = File::storageFolder().resolve("account.key");
    EXPECT_EQ(std::filesystem::status(key.nativePath().toStdString()).permissions(),
              std::filesystem::perms{0600});

    // A bad key makes loading return nothing instead of throwing.
    key.write("damaged");
    EXPECT_FALSE(StoredAccount::load());
}

TEST_F(SecureStringTest, AMalformedKeySettingIsRefusedWithoutBeingShown) {
    // In turn: 63 digits, 65 digits, a trailing line break, and 64 characters of which the last is
    // no digit.
    for (const QString& key : {KEY.chopped(1), KEY + '0', KEY + '\n', KEY.chopped(1) + 'g'}) {
        qputenv("QUILLMARK_ACCOUNT_KEY", key.toUtf8());
        // StrEq compares the whole message, so the key cannot appear in it.
        EXPECT_THAT(Settings::fromEnvironment, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                   "QUILLMARK_ACCOUNT_KEY must be 64 hexadecimal digits")));
    }
    qputenv("QUILLMARK_ACCOUNT_KEY", KEY.toUtf8());
    EXPECT_EQ(Settings::fromEnvironment().accountKey, KEY);
}

} // namespace
} // namespace qm
