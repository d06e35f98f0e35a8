<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Backup</name>
    <message>
        <source>Copying Contact List(s)...</source>
        <translation>Копирование списков контактов...</translation>
    </message>
    <message>
        <source>Copying Bookmarks...</source>
        <translation>Копирование закладок...</translation>
    </message>
    <message>
        <source>Copying UIN(s)...</source>
        <translation>Копирование UIN...</translation>
    </message>
    <message>
        <source>This user may not change the registry of the Wine prefix.</source>
        <translation>Этому пользователю нельзя изменять реестр префикса Wine.</translation>
    </message>
    <message>
        <source>A Windows program still runs in this Wine prefix, and Wine holds its registry until it ends.</source>
        <translation>В этом префиксе Wine ещё работает программа Windows, и Wine держит его реестр, пока она не завершится.</translation>
    </message>
    <message>
        <source>The registry could not be changed.</source>
        <translation>Не удалось изменить реестр.</translation>
    </message>
    <message>
        <source>Vellorin could not remember where this back up was saved, so the next start will not find it by itself.<byte value="xd"/>Registry status %1: %2</source>
        <translation>Vellorin не удалось запомнить, где сохранена эта резервная копия, поэтому при следующем запуске программа не найдёт её сама.<byte value="xd"/>Состояние реестра %1: %2</translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to back up!</source>
        <translation>Вы не выбрали, что сохранить!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is now saved in %2.</source>
        <translation>%1<byte value="xd"/>теперь сохранена в %2.</translation>
    </message>
    <message>
        <source>Creating information for you...</source>
        <translation>Создание сведений для вас...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Создание папки...</translation>
    </message>
    <message>
        <source>Creating folders...</source>
        <translation>Создание папок...</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix and may change the contact lists while they are copied; a file that changes while it is copied is copied again.</source>
        <translation>ICQ или другая программа Windows работает в этом префиксе Wine и может изменить списки контактов во время копирования; файл, изменившийся во время копирования, копируется заново.</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix. It may change the contact lists while they are copied; a file that changes while it is copied is copied again.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to back up anyway or click &apos;&apos;Cancel&apos;&apos; to abort the back up.</source>
        <translation>ICQ или другая программа Windows работает в этом префиксе Wine. Она может изменить списки контактов во время копирования; файл, изменившийся во время копирования, копируется заново.<byte value="xd"/><byte value="xd"/>Нажмите &apos;&apos;OK&apos;&apos;, чтобы всё же создать резервную копию, или &apos;&apos;Отмена&apos;&apos;, чтобы отменить резервное копирование.</translation>
    </message>
    <message>
        <source>ICQ is running</source>
        <translation>ICQ запущен</translation>
    </message>
</context>
<context>
    <name>BackupSet</name>
    <message>
        <source>Disk full: there was no room left on the medium for the information file %1, so %2 is not a complete back up set. Make room on the medium and back up again.</source>
        <translation>Диск заполнен: на носителе не осталось места для информационного файла %1, поэтому %2 — неполная резервная копия. Освободите место на носителе и повторите сохранение.</translation>
    </message>
    <message>
        <source>Disk full: there was no room left on the medium for the file %1 in %2, so nothing was backed up. Make room on the medium and back up again.</source>
        <translation>Диск заполнен: на носителе не осталось места для файла %1 в %2, поэтому ничего не сохранено. Освободите место на носителе и повторите резервное копирование.</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>&amp;Back up now</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Restore now</source>
        <translation>&amp;Восстановить</translation>
    </message>
</context>
<context>
    <name>ClosingReport</name>
    <message>
        <source>and %1 more.<byte value="xd"/></source>
        <translation>и ещё %1.<byte value="xd"/></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n файл не скопирован:<byte value="xd"/></numerusform>
            <numerusform>%n файла не скопированы:<byte value="xd"/></numerusform>
            <numerusform>%n файлов не скопировано:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found, so nothing was copied from it.<byte value="xd"/></source>
        <translation>Папка %1 не найдена, поэтому из неё ничего не скопировано.<byte value="xd"/></translation>
    </message>
    <message>
        <source>%1 in %2 is incomplete.<byte value="xd"/></source>
        <translation>%1 в %2 неполная.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Back up incomplete</source>
        <translation>Резервная копия неполная</translation>
    </message>
    <message>
        <source>The restore into %1 is incomplete.<byte value="xd"/></source>
        <translation>Восстановление в %1 выполнено не полностью.<byte value="xd"/></translation>
    </message>
    <message>
        <source>The files not copied are as they were before; mend the cause and restore again.<byte value="xd"/></source>
        <translation>Нескопированные файлы остались прежними; устраните причину и восстановите ещё раз.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Restore incomplete</source>
        <translation>Восстановление неполное</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed while they were copied, each time they were copied, and were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n файл менялся при каждом копировании и не был скопирован:<byte value="xd"/></numerusform>
            <numerusform>%n файла менялись при каждом копировании и не были скопированы:<byte value="xd"/></numerusform>
            <numerusform>%n файлов менялись при каждом копировании и не были скопированы:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so nothing in them was copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n папку не удалось прочитать, поэтому ничего из неё не скопировано:<byte value="xd"/></numerusform>
            <numerusform>%n папки не удалось прочитать, поэтому ничего из них не скопировано:<byte value="xd"/></numerusform>
            <numerusform>%n папок не удалось прочитать, поэтому ничего из них не скопировано:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be created, so nothing was copied into them:<byte value="xd"/></source>
        <translation>
            <numerusform>%n папку не удалось создать, поэтому в неё ничего не скопировано:<byte value="xd"/></numerusform>
            <numerusform>%n папки не удалось создать, поэтому в них ничего не скопировано:<byte value="xd"/></numerusform>
            <numerusform>%n папок не удалось создать, поэтому в них ничего не скопировано:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 kept its earlier files: its files are put in place together, and not all of them could be copied.<byte value="xd"/></source>
        <translation>Папка %1 сохранила прежние файлы: её файлы заменяются только вместе, а скопировать удалось не все.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Work on the Wine prefix in &lt;dir&gt; (instead of $WINEPREFIX).</source>
        <translation>Работать с префиксом Wine в &lt;dir&gt; (вместо $WINEPREFIX).</translation>
    </message>
    <message>
        <source>What to copy, separated by commas: contacts, bookmarks, uins, or all.</source>
        <translation>Что копировать, через запятую: contacts, bookmarks, uins или all.</translation>
    </message>
    <message>
        <source>The ICQ release: 98a, 99a or 99b.</source>
        <translation>Версия ICQ: 98a, 99a или 99b.</translation>
    </message>
    <message>
        <source>restore: answer OK to the confirmation instead of asking.</source>
        <translation>restore: ответить OK на запрос подтверждения, не спрашивая.</translation>
    </message>
    <message>
        <source>Backs up and restores the contact lists, bookmarks and UIN folders of ICQ in its
Wine prefix. Without a command it opens its window.</source>
        <translation>Создаёт резервные копии списков контактов, закладок и папок UIN программы ICQ
в её префиксе Wine и восстанавливает их. Без команды открывает своё окно.</translation>
    </message>
    <message>
        <source>The option %1 belongs to the %2 command.</source>
        <translation>Параметр %1 относится к команде %2.</translation>
    </message>
    <message>
        <source>The %1 command needs %2 FOLDER.</source>
        <translation>Команде %1 нужен параметр %2 FOLDER.</translation>
    </message>
    <message>
        <source>Unknown item &apos;%1&apos; in --items (contacts, bookmarks, uins, all).</source>
        <translation>Неизвестный элемент &apos;%1&apos; в --items (contacts, bookmarks, uins, all).</translation>
    </message>
    <message>
        <source>Unknown release &apos;%1&apos; in --release (98a, 99a, 99b).</source>
        <translation>Неизвестная версия &apos;%1&apos; в --release (98a, 99a, 99b).</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Неизвестная команда &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option --prefix needs a folder.</source>
        <translation>Параметру --prefix нужна папка.</translation>
    </message>
    <message>
        <source>Tarnwick Software
</source>
        <translation>Tarnwick Software
</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; given with --prefix does not exist or has no drives (no dosdevices folder).</source>
        <translation>Префикс Wine «%1», указанный в --prefix, не существует или не имеет дисков (нет папки dosdevices).</translation>
    </message>
    <message>
        <source>backup: the folder that receives the backup set &quot;Vellorin&quot;, as a Windows path (D:\Backups) or a Linux path (/media/me/STICK).</source>
        <translation>backup: папка, в которую записывается резервная копия «Vellorin», в виде пути Windows (D:\Backups) или пути Linux (/media/me/STICK).</translation>
    </message>
    <message>
        <source>The ICQ folder, as a Windows path (C:\Program Files\ICQ) or a Linux path; without it, the folder ICQ registered.</source>
        <translation>Папка ICQ в виде пути Windows (C:\Program Files\ICQ) или пути Linux; без неё — папка, которую зарегистрировал ICQ.</translation>
    </message>
    <message>
        <source>The option %1 needs a folder, not an empty text.</source>
        <translation>Параметру %1 нужна папка, а не пустая строка.</translation>
    </message>
    <message>
        <source>restore: restore also from a set whose last back up did not finish or left files out (--yes does not answer that).</source>
        <translation>restore: восстанавливать и из набора, последнее сохранение в который не завершилось или пропустило файлы (--yes на это не отвечает).</translation>
    </message>
    <message>
        <source>backup, restore: say what would be made, replaced and left, and write nothing, not even the registry.</source>
        <translation>backup, restore: сказать, что было бы создано, заменено и оставлено, и ничего не записывать, даже в реестр.</translation>
    </message>
    <message>
        <source>backup: make each back up a new set in a folder of its own below --to, named by the local date and time (&quot;2027-01-02 023000&quot;, then &quot;2027-01-02 023000-2&quot; within the same second), and keep the &lt;n&gt; newest whole sets.</source>
        <translation>backup: сохранять каждый раз новый набор в отдельной папке внутри --to, названной по местной дате и времени («2027-01-02 023000», в ту же секунду затем «2027-01-02 023000-2»), и хранить &lt;n&gt; самых новых целых наборов.</translation>
    </message>
    <message>
        <source>list: the folder whose backup sets are listed, newest first.</source>
        <translation>list: папка, наборы резервных копий в которой перечисляются, новые первыми.</translation>
    </message>
    <message>
        <source>verify: also say which files differ from the ICQ folder&apos;s and which are newer there.</source>
        <translation>verify: также сказать, какие файлы отличаются от файлов папки ICQ и какие там новее.</translation>
    </message>
    <message>
        <source>backup or restore: the same backup or restore as the window&apos;s, without a window; verify: a set read back against its checksums; list: the sets below a folder.</source>
        <translation>backup или restore: то же сохранение или восстановление, что и в окне, но без окна; verify: набор, перечитанный и сверенный с контрольными суммами; list: наборы внутри папки.</translation>
    </message>
    <message>
        <source>The option %1 belongs to the commands %2.</source>
        <translation>Параметр %1 относится к командам %2.</translation>
    </message>
    <message>
        <source>The option --keep needs a number of sets, 1 or more (&apos;%1&apos; is none).</source>
        <translation>Параметру --keep нужно число наборов, 1 или больше (&apos;%1&apos; — не число).</translation>
    </message>
    <message>
        <source>The options --keep and --dry-run do not go together.</source>
        <translation>Параметры --keep и --dry-run несовместимы.</translation>
    </message>
    <message>
        <source>
Examples:
  vellorin backup --to &apos;D:\Backups&apos; --items contacts,bookmarks,uins --release 99b
  vellorin restore --from &apos;D:\Backups\Vellorin&apos; --items all --release 99b --yes
  vellorin backup --to &apos;D:\Nightly&apos; --items all --release 99b --keep 7
  vellorin list --in &apos;D:\Nightly&apos;
  vellorin verify --from &apos;D:\Nightly\2027-01-02 023000\Vellorin&apos;

Every message box of the operation is printed as one line on standard error;
a control character in a name is printed escaped (\n).

Exit status:
  0  everything was copied and is on the disk (the window: it closed normally);
     verify: the set is whole
  1  the operation ran, but something was not copied; verify: the set is
     damaged, incomplete or could not be verified
     (the window: no display, or no usable Wine prefix)
  2  the command line is wrong
  3  the operation was refused: no usable prefix, a folder that is not there,
     nothing selected, no release, no ICQ, no backup set, Wine running in the
     prefix, the confirmation not given, a set that may be incomplete
     without --accept-incomplete
  130, 143  interrupted by Ctrl+C (SIGINT) or SIGTERM
</source>
        <translation>
Примеры:
  vellorin backup --to &apos;D:\Backups&apos; --items contacts,bookmarks,uins --release 99b
  vellorin restore --from &apos;D:\Backups\Vellorin&apos; --items all --release 99b --yes
  vellorin backup --to &apos;D:\Nightly&apos; --items all --release 99b --keep 7
  vellorin list --in &apos;D:\Nightly&apos;
  vellorin verify --from &apos;D:\Nightly\2027-01-02 023000\Vellorin&apos;

Каждое окно сообщения операции выводится одной строкой в стандартный поток ошибок;
управляющий символ в имени выводится экранированным (\n).

Код завершения:
  0  всё скопировано и записано на диск (окно: закрыто обычным образом);
     verify: набор цел
  1  операция выполнена, но что-то не скопировано; verify: набор повреждён,
     неполон или не может быть проверен
     (окно: нет дисплея или нет пригодного префикса Wine)
  2  командная строка неверна
  3  операция отклонена: нет пригодного префикса, папки не существует,
     ничего не выбрано, не указана версия, нет ICQ, нет резервной копии,
     в префиксе работает Wine, подтверждение не получено, набор, возможно,
     неполон, а --accept-incomplete не указан
  130, 143  прервано сочетанием Ctrl+C (SIGINT) или сигналом SIGTERM
</translation>
    </message>
    <message>
        <source>Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]
Try &apos;vellorin --help&apos; for more.
</source>
        <translation>Использование: vellorin [--prefix DIR] [backup|restore|verify|list] [параметры]
Подробнее: &apos;vellorin --help&apos;.
</translation>
    </message>
    <message>
        <source>restore, verify: the backup set folder itself, as a Windows path (D:\Backups\Vellorin) or a Linux path.</source>
        <translation>restore, verify: сама папка резервной копии, в виде пути Windows (D:\Backups\Vellorin) или пути Linux.</translation>
    </message>
</context>
<context>
    <name>ConsoleOperation</name>
    <message>
        <source>Interrupted: the operation stopped between two files, and every file it copied is whole.</source>
        <translation>Прервано: операция остановилась между двумя файлами, и каждый скопированный файл цел.</translation>
    </message>
    <message>
        <source>no drive of the Wine prefix leads to this folder.</source>
        <translation>ни один диск префикса Wine не ведёт к этой папке.</translation>
    </message>
    <message>
        <source>%1 is %2 on the Wine prefix&apos;s drives.</source>
        <translation>%1 — это %2 на дисках префикса Wine.</translation>
    </message>
    <message>
        <source>Removed the older back up set in %1.</source>
        <translation>Старый набор резервной копии в %1 удалён.</translation>
    </message>
    <message>
        <source>Could not remove the older back up set in %1: %2</source>
        <translation>Не удалось удалить старый набор резервной копии в %1: %2</translation>
    </message>
    <message>
        <source>Interrupted while the copies were being written to the disk: that was waited for, and the message above says what the back up or restore holds.</source>
        <translation>Прервано во время записи копий на диск: программа дождалась окончания записи, а сообщение выше говорит, что в итоге сохранено или восстановлено.</translation>
    </message>
    <message>
        <source>Interrupted: nothing was done.</source>
        <translation>Прервано: ничего не сделано.</translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no current checksum file, so the restored files were not checked against one.</source>
        <translation>%1 не удалось проверить: у него нет актуального файла контрольных сумм, поэтому восстановленные файлы ни с чем не сверены.</translation>
    </message>
</context>
<context>
    <name>DialogFont</name>
    <message>
        <source>Debian package %1 (%2)</source>
        <translation>пакета Debian %1 (%2)</translation>
    </message>
    <message>
        <source>Vellorin: fonts missing, from the %1. The windows fall back to the desktop&apos;s fonts, and some captions may not fit; install the package to mend it.</source>
        <translation>Vellorin: нет шрифтов из %1. Окна используют шрифты рабочего стола, и некоторые надписи могут не поместиться; установите пакет, чтобы это исправить.</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <source>make</source>
        <translation>создать</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>заменить</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>оставить</translation>
    </message>
    <message>
        <source>Would not restore: %1 is no back up set (it holds no Vellorin.txt).</source>
        <translation>Восстановление не началось бы: %1 — не набор резервной копии (в нём нет Vellorin.txt).</translation>
    </message>
    <message>
        <source>Would not start: nothing is selected (--items).</source>
        <translation>Операция не началась бы: ничего не выбрано (--items).</translation>
    </message>
    <message>
        <source>(newer in the ICQ folder than in the set)</source>
        <translation>(в папке ICQ новее, чем в наборе)</translation>
    </message>
    <message>
        <source>(newer in the ICQ folder)</source>
        <translation>(в папке ICQ новее)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to make in %4: %1, to replace: %2, to leave as they are: %3; newer in the ICQ folder than in the set: %5.</source>
        <translation>Пробный запуск, ничего не записано. Файлов создать в %4: %1, заменить: %2, оставить как есть: %3; в папке ICQ новее, чем в наборе: %5.</translation>
    </message>
</context>
<context>
    <name>FileMethods</name>
    <message>
        <source>Error copying the file %1</source>
        <translation>Ошибка при копировании файла %1</translation>
    </message>
    <message>
        <source>Error copying the folder %1</source>
        <translation>Ошибка при копировании папки %1</translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The file changed while it was copied, each time it was copied; it was not copied, and an earlier copy of it stays as it was.</source>
        <translation>Файл менялся при каждом копировании; он не скопирован, а его прежняя копия осталась без изменений.</translation>
    </message>
    <message>
        <source>The file is damaged in the back up: its contents are not those the back up recorded. It was not copied, and the file it would have replaced stays as it was.</source>
        <translation>Файл повреждён в резервной копии: его содержимое не совпадает с записанным при резервном копировании. Он не скопирован, а файл, который он заменил бы, остался прежним.</translation>
    </message>
    <message>
        <source>The file was damaged on the medium: what was read back after it was written differs from what was copied. It was not put in place.</source>
        <translation>Файл повреждён на носителе: прочитанное после записи отличается от скопированного. Он не поставлен на место.</translation>
    </message>
</context>
<context>
    <name>FolderHolds</name>
    <message>
        <source>Waiting for another back up or restore to finish with %1...</source>
        <translation>Ожидание, пока другое резервное копирование или восстановление закончит работу с %1...</translation>
    </message>
    <message>
        <source>Another back up or restore is using the folder %1 and did not finish within 10 seconds.<byte value="xd"/>Try again when it has finished.</source>
        <translation>Другое резервное копирование или восстановление использует папку %1 и не закончилось за 10 секунд.<byte value="xd"/>Попробуйте ещё раз, когда оно закончится.</translation>
    </message>
    <message>
        <source>Folder in use</source>
        <translation>Папка занята</translation>
    </message>
</context>
<context>
    <name>IcqRelease</name>
    <message>
        <source>A back up of your UIN(s)</source>
        <translation>Резервная копия ваших UIN</translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks</source>
        <translation>Резервная копия ваших закладок ICQ</translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks and UIN(s)</source>
        <translation>Резервная копия ваших закладок ICQ и UIN</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s)</source>
        <translation>Резервная копия ваших списков контактов ICQ</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and UIN(s)</source>
        <translation>Резервная копия ваших списков контактов ICQ и UIN</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and Bookmarks</source>
        <translation>Резервная копия ваших списков контактов и закладок ICQ</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s), Bookmarks and UIN(s)</source>
        <translation>Резервная копия ваших списков контактов, закладок ICQ и UIN</translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) are now restored.</source>
        <translation>Ваши UIN ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) is now restored.</source>
        <translation>Ваши UIN ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks are now restored.</source>
        <translation>Ваши закладки ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks and UIN(s) are now restored.</source>
        <translation>Ваши закладки ICQ и UIN восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) is now restored.</source>
        <translation>Ваши списки контактов ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and UIN(s) are now restored.</source>
        <translation>Ваши списки контактов ICQ и UIN восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and Bookmarks are now restored.</source>
        <translation>Ваши списки контактов и закладки ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks are now restored.</source>
        <translation>Ваши списки контактов и закладки ICQ восстановлены.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored.</source>
        <translation>Ваши списки контактов, закладки ICQ и UIN восстановлены.</translation>
    </message>
</context>
<context>
    <name>IcqSide</name>
    <message>
        <source>Sorry - unable to locate your ICQ folder.<byte value="xd"/>You have to do this manually.</source>
        <translation>К сожалению, папку ICQ найти не удалось.<byte value="xd"/>Укажите её вручную.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ</source>
        <translation>ICQ не найден</translation>
    </message>
    <message>
        <source>Error closing key.</source>
        <translation>Ошибка при закрытии раздела.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OperationMessages</name>
    <message>
        <source>The specified path for ICQ is not correct.<byte value="xd"/>You must specify the right path for ICQ.</source>
        <translation>Указанный путь к ICQ неверен.<byte value="xd"/>Укажите правильный путь к ICQ.</translation>
    </message>
    <message>
        <source>ICQ not found!</source>
        <translation>ICQ не найден!</translation>
    </message>
    <message>
        <source>You must select what version of ICQ you are using!</source>
        <translation>Выберите, какой версией ICQ вы пользуетесь!</translation>
    </message>
</context>
<context>
    <name>PendingRestore</name>
    <message>
        <source>A restore into %1 stopped while it put the files of %2 in place: some of them are restored, some are as they were.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to finish the restore or click &apos;&apos;Cancel&apos;&apos; to put the earlier files back.</source>
        <translation>Восстановление в %1 прервалось, когда оно ставило на место файлы %2: часть из них восстановлена, часть осталась прежней.<byte value="xd"/><byte value="xd"/>Нажмите &apos;&apos;OK&apos;&apos;, чтобы завершить восстановление, или &apos;&apos;Отмена&apos;&apos;, чтобы вернуть прежние файлы.</translation>
    </message>
    <message>
        <source>Restore not finished!</source>
        <translation>Восстановление не завершено!</translation>
    </message>
    <message>
        <source>The restore of %1 is finished: its files are the restored ones.</source>
        <translation>Восстановление %1 завершено: в папке восстановленные файлы.</translation>
    </message>
    <message>
        <source>The files of %1 are as they were before the restore.</source>
        <translation>Файлы %1 такие же, как до восстановления.</translation>
    </message>
</context>
<context>
    <name>Prefix</name>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX is not an absolute path.</source>
        <translation>Префикс Wine «%1», указанный в WINEPREFIX, — не абсолютный путь.</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX does not exist or has no drives (no dosdevices folder).</source>
        <translation>Префикс Wine «%1», указанный в WINEPREFIX, не существует или не имеет дисков (нет папки dosdevices).</translation>
    </message>
    <message>
        <source>No Wine prefix was found: neither WINEPREFIX nor HOME is set, so the program cannot tell where its files are.</source>
        <translation>Префикс Wine не найден: не заданы ни WINEPREFIX, ни HOME, поэтому программа не знает, где лежат её файлы.</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; could not be created: %2.</source>
        <translation>Не удалось создать префикс Wine «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s), </source>
        <translation>
            <numerusform>%1 из %n файла, </numerusform>
            <numerusform>%1 из %n файлов, </numerusform>
            <numerusform>%1 из %n файлов, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), </source>
        <translation>
            <numerusform>%n файл, </numerusform>
            <numerusform>%n файла, </numerusform>
            <numerusform>%n файлов, </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>, writing to the disk</source>
        <translation>, запись на диск</translation>
    </message>
</context>
<context>
    <name>RegistryAgent</name>
    <message>
        <source>The configuration registry database is corrupt.</source>
        <translation>База данных реестра конфигурации повреждена.</translation>
    </message>
    <message>
        <source>The configuration registry key is invalid.</source>
        <translation>Неверный раздел реестра конфигурации.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be opened.</source>
        <translation>Не удалось открыть раздел реестра конфигурации.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be read.</source>
        <translation>Не удалось прочитать раздел реестра конфигурации.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be written.</source>
        <translation>Не удалось записать раздел реестра конфигурации.</translation>
    </message>
    <message>
        <source>One of the files in the Registry database had to be recovered by use of a log or alternate copy. The recovery was successful.</source>
        <translation>Один из файлов базы данных реестра пришлось восстановить по журналу или запасной копии. Восстановление прошло успешно.</translation>
    </message>
    <message>
        <source>The Registry is corrupt. The structure of one of the files that contains Registry data is corrupt, or the system&apos;s image of the file in memory is corrupt, or the file could not be recovered because the alternate copy or log was absent or corrupt.</source>
        <translation>Реестр повреждён. Повреждена структура одного из файлов с данными реестра, или повреждён образ файла в памяти системы, или файл не удалось восстановить, потому что запасная копия или журнал отсутствовали или были повреждены.</translation>
    </message>
    <message>
        <source>An I/O operation initiated by the Registry failed unrecoverably. The Registry could not read in, or write out, or flush, one of the files that contain the system&apos;s image of the Registry.</source>
        <translation>Операция ввода-вывода, начатая реестром, завершилась неустранимой ошибкой. Реестру не удалось прочитать, записать или сбросить на диск один из файлов с образом реестра системы.</translation>
    </message>
    <message>
        <source>The system has attempted to load or restore a file into the Registry, but the specified file is not in a Registry file format.</source>
        <translation>Система попыталась загрузить или восстановить файл в реестр, но указанный файл не имеет формата файла реестра.</translation>
    </message>
    <message>
        <source>Illegal operation attempted on a Registry key which has been marked for deletion.</source>
        <translation>Попытка недопустимой операции с разделом реестра, помеченным для удаления.</translation>
    </message>
    <message>
        <source>System could not allocate the required space in a Registry log.</source>
        <translation>Системе не удалось выделить нужное место в журнале реестра.</translation>
    </message>
    <message>
        <source>Cannot create a symbolic link in a Registry key that already has subkeys or values.</source>
        <translation>Нельзя создать символическую ссылку в разделе реестра, у которого уже есть подразделы или параметры.</translation>
    </message>
    <message>
        <source>Cannot create a stable subkey under a volatile parent key.</source>
        <translation>Нельзя создать постоянный подраздел в изменяемом родительском разделе.</translation>
    </message>
    <message>
        <source>The transaction state of a Registry subtree is incompatible with the requested operation.</source>
        <translation>Состояние транзакции поддерева реестра несовместимо с запрошенной операцией.</translation>
    </message>
    <message>
        <source>You have not provided a registry key.</source>
        <translation>Вы не указали раздел реестра.</translation>
    </message>
    <message>
        <source>You have not provided a sub key.</source>
        <translation>Вы не указали подраздел.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>Your ICQ is now being restored ...</source>
        <translation>Ваш ICQ восстанавливается ...</translation>
    </message>
    <message>
        <source>The specified path for ICQ back up is not correct.<byte value="xd"/>You must specify the right path for your ICQ back up.</source>
        <translation>Указанный путь к резервной копии ICQ неверен.<byte value="xd"/>Укажите правильный путь к резервной копии ICQ.</translation>
    </message>
    <message>
        <source>ICQ back up not found!</source>
        <translation>Резервная копия ICQ не найдена!</translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to restore!</source>
        <translation>Вы не выбрали, что восстановить!</translation>
    </message>
    <message>
        <source>Before restoring make sure that ICQ and NetDetect Agent are closed.<byte value="xd"/><byte value="xd"/>To close NetDetect Agent hit CTRL+ALT+DELETE only once.<byte value="xd"/>Highlight Ndetect and click &apos;&apos;End task&apos;&apos;.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to continue or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Перед восстановлением убедитесь, что ICQ и NetDetect Agent закрыты.<byte value="xd"/><byte value="xd"/>Чтобы закрыть NetDetect Agent, нажмите CTRL+ALT+DELETE один раз.<byte value="xd"/>Выделите Ndetect и нажмите &apos;&apos;Завершить задачу&apos;&apos;.<byte value="xd"/><byte value="xd"/>Нажмите &apos;&apos;OK&apos;&apos;, чтобы продолжить, или &apos;&apos;Отмена&apos;&apos;, чтобы прервать восстановление.</translation>
    </message>
    <message>
        <source>IMPORTANT!</source>
        <translation>ВАЖНО!</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is still running in this Wine prefix. When it ends, it would write its old data over the restored files.<byte value="xd"/><byte value="xd"/>Close ICQ and the other Windows programs of this prefix, or end them all with this command:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Then click &quot;Restore now&quot; again.</source>
        <translation>В этом префиксе Wine ещё работает ICQ или другая программа Windows. Завершаясь, она запишет свои старые данные поверх восстановленных файлов.<byte value="xd"/><byte value="xd"/>Закройте ICQ и другие программы Windows этого префикса или завершите их все командой:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Затем снова нажмите «Восстановить».</translation>
    </message>
    <message>
        <source>Close ICQ first!</source>
        <translation>Сначала закройте ICQ!</translation>
    </message>
    <message>
        <source>The last back up into %1 did not finish, so this back up may be incomplete: some of its files may come from an earlier back up and some from the unfinished one.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore from it anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Последнее сохранение в %1 не завершилось, поэтому эта резервная копия может быть неполной: часть её файлов может быть из более ранней копии, а часть — из незавершённой.<byte value="xd"/><byte value="xd"/>Нажмите &apos;&apos;OK&apos;&apos;, чтобы всё равно восстановить из неё, или &apos;&apos;Отмена&apos;&apos;, чтобы прервать восстановление.</translation>
    </message>
    <message>
        <source>Back up not finished!</source>
        <translation>Резервная копия не завершена!</translation>
    </message>
    <message>
        <source>The specified ICQ back up path is not correct.<byte value="xd"/>You must include the folder &quot;Vellorin&quot; in the specified path.</source>
        <translation>Указанный путь к резервной копии ICQ неверен.<byte value="xd"/>Путь должен включать папку «Vellorin».</translation>
    </message>
    <message>
        <source>every file in %1, older since %2<byte value="xd"/></source>
        <translation>все файлы в %1, устарели с %2<byte value="xd"/></translation>
    </message>
    <message>
        <source>%1, older since %2<byte value="xd"/></source>
        <translation>%1, устарел с %2<byte value="xd"/></translation>
    </message>
    <message>
        <source>The last back up into %1 could not refresh every file. These files of the back up are older than the others:<byte value="xd"/>%2<byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore them anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Последнее резервное копирование в %1 не смогло обновить все файлы. Эти файлы резервной копии старше остальных:<byte value="xd"/>%2<byte value="xd"/>Нажмите &apos;&apos;OK&apos;&apos;, чтобы всё равно восстановить их, или &apos;&apos;Отмена&apos;&apos;, чтобы прервать восстановление.</translation>
    </message>
    <message>
        <source>Back up partly older!</source>
        <translation>Резервная копия частично устарела!</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неверное имя или номер файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Файл уже открыт</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Слишком много файлов</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Устройство недоступно</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Диск не готов</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определяемая приложением или объектом</translation>
    </message>
    <message>
        <source>Drive %1: is not available.<byte value="xd"/>Insert its disk or connect it again, then try once more.</source>
        <translation>Диск %1: недоступен.<byte value="xd"/>Вставьте носитель или подключите диск снова, затем повторите попытку.</translation>
    </message>
    <message>
        <source>The medium is read-only.</source>
        <translation>Носитель доступен только для чтения.</translation>
    </message>
    <message>
        <source>Drive %1: is read-only.</source>
        <translation>Диск %1: доступен только для чтения.</translation>
    </message>
    <message>
        <source>You have no permission to write in this folder.</source>
        <translation>У вас нет прав на запись в эту папку.</translation>
    </message>
    <message>
        <source>You have no permission to write in %1.</source>
        <translation>У вас нет прав на запись в %1.</translation>
    </message>
    <message>
        <source>The medium does not allow this name. FAT, exFAT and NTFS refuse the characters &quot; * / : &lt; &gt; ? \ | and control characters in names.</source>
        <translation>Носитель не допускает такое имя. FAT, exFAT и NTFS не допускают в именах символы &quot; * / : &lt; &gt; ? \ | и управляющие символы.</translation>
    </message>
    <message>
        <source>The name is too long for the medium. FAT, exFAT and NTFS allow at most 255 characters in a name, Linux file systems 255 bytes.</source>
        <translation>Имя слишком длинное для носителя. FAT, exFAT и NTFS допускают в имени не более 255 символов, файловые системы Linux — 255 байт.</translation>
    </message>
    <message>
        <source>The file is larger than the medium allows. FAT32 holds files of at most 4 GiB less one byte; exFAT and NTFS hold larger ones.</source>
        <translation>Файл больше, чем допускает носитель. FAT32 вмещает файлы не более 4 ГиБ без одного байта; exFAT и NTFS вмещают файлы больше.</translation>
    </message>
    <message>
        <source>The medium does not allow this name: its file system takes only ASCII characters in names.</source>
        <translation>Носитель не допускает такое имя: его файловая система принимает в именах только символы ASCII.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: a file of that name is there. Move or rename that file, then try once more.</source>
        <translation>Не удаётся создать папку %1: там уже есть файл с таким именем. Переместите или переименуйте этот файл и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SetList</name>
    <message>
        <source>whole</source>
        <translation>цел</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>не проверен</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неполон</translation>
    </message>
    <message>
        <source>made</source>
        <translation>создан</translation>
    </message>
    <message>
        <source>state</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>items</source>
        <translation>состав</translation>
    </message>
    <message>
        <source>release</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <source>set</source>
        <translation>набор</translation>
    </message>
    <message>
        <source>There is no back up set in %1.</source>
        <translation>В %1 нет набора резервной копии.</translation>
    </message>
</context>
<context>
    <name>TerminalDialogs</name>
    <message>
        <source>Not confirmed: standard input is not a terminal; give --yes to answer OK.</source>
        <translation>Не подтверждено: стандартный ввод — не терминал; укажите --yes, чтобы ответить OK.</translation>
    </message>
    <message>
        <source>OK or Cancel? [y/N] </source>
        <translation>OK или Отмена? [y/N] </translation>
    </message>
    <message>
        <source>Not restored: this back up may be incomplete; give --accept-incomplete to restore from it anyway.</source>
        <translation>Не восстановлено: эта резервная копия, возможно, неполна; укажите --accept-incomplete, чтобы всё же восстановить из неё.</translation>
    </message>
    <message>
        <source>Answered with the default button, %1: standard input is not a terminal.</source>
        <translation>Выбран ответ по умолчанию, %1: стандартный ввод — не терминал.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Tarnwick Vellorin v3.5</source>
        <translation>Tarnwick Vellorin v3.5</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>%1 could not be verified: it was backed up into after its checksum file was written (by another installation).</source>
        <translation>%1 не удалось проверить: в него сохраняли (другой установкой) после записи его файла контрольных сумм.</translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no checksum file (it was made by an older version).</source>
        <translation>%1 не удалось проверить: у него нет файла контрольных сумм (он создан более старой версией).</translation>
    </message>
    <message>
        <source>damaged  %1</source>
        <translation>повреждён  %1</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>отсутствует  %1</translation>
    </message>
    <message>
        <source>unreadable  %1: %2</source>
        <translation>не читается  %1: %2</translation>
    </message>
    <message>
        <source>unlisted  %1</source>
        <translation>не в списке  %1</translation>
    </message>
    <message>
        <source>older  %1 (not refreshed since %2)</source>
        <translation>устарел  %1 (не обновлялся с %2)</translation>
    </message>
    <message>
        <source>unfinished  the last back up into the set did not finish</source>
        <translation>не завершён  последнее сохранение в набор не завершилось</translation>
    </message>
    <message>
        <source>only in the set  %1</source>
        <translation>только в наборе  %1</translation>
    </message>
    <message>
        <source>only in the ICQ folder  %1</source>
        <translation>только в папке ICQ  %1</translation>
    </message>
    <message>
        <source>differs, newer in the ICQ folder  %1</source>
        <translation>отличается, в папке ICQ новее  %1</translation>
    </message>
    <message>
        <source>differs  %1</source>
        <translation>отличается  %1</translation>
    </message>
    <message>
        <source>%1 is no back up set: it holds no Vellorin.txt.</source>
        <translation>%1 — не набор резервной копии: в нём нет Vellorin.txt.</translation>
    </message>
    <message>
        <source>%1 is whole: every file matches its checksum.</source>
        <translation>%1 цел: каждый файл совпадает со своей контрольной суммой.</translation>
    </message>
    <message>
        <source>%1 is not whole.</source>
        <translation>%1 не цел.</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpMenu</name>
    <message>
        <source>How to back up ICQ is not available in the restore window.</source>
        <translation>Справка о сохранении ICQ недоступна в окне восстановления.</translation>
    </message>
    <message>
        <source>How to restore ICQ is not available in the back up window.</source>
        <translation>Справка о восстановлении ICQ недоступна в окне сохранения.</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpTextWindow</name>
    <message>
        <source>How to Back up your ICQ Contact List and Bookmarks</source>
        <translation>Как сохранить список контактов и закладки ICQ</translation>
    </message>
    <message>
        <source>How to Restore your ICQ Contact List and Bookmarks</source>
        <translation>Как восстановить список контактов и закладки ICQ</translation>
    </message>
    <message>
        <source>You can help me!</source>
        <translation>Вы можете мне помочь!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>HOW TO BACK UP YOUR ICQ CONTACT LIST(S),<byte value="xd"/>
BOOKMARKS AND UIN(S) WITH TARNWICK VELLORIN<byte value="xd"/>
<byte value="xd"/>
This is version 3.5 of Vellorin. It saves your back up on any drive<byte value="xd"/>
you like, it also backs up ICQ99b, it has a help section of its own,<byte value="xd"/>
and it finds the ICQ folder on your computer by itself.<byte value="xd"/>
<byte value="xd"/>
When Vellorin is started, do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select BACK UP and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which you want your back<byte value="xd"/>
   up. If Vellorin v3.0 or v3.5 has made a back up before, the last<byte value="xd"/>
   back up location is found automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path for your back up, for example<byte value="xd"/>
   &quot;C:\Backup&quot;. A new folder &quot;Vellorin&quot; is made automatically below<byte value="xd"/>
   that path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to back up: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Back up now&quot;.<byte value="xd"/>
<byte value="xd"/>
DO NOT DELETE THE FILE &quot;Vellorin.txt&quot; THAT THE BACK UP<byte value="xd"/>
CREATES IN THE FOLDER &quot;Vellorin&quot;. YOU NEED IT WHEN<byte value="xd"/>
YOU RESTORE.<byte value="xd"/>
<byte value="xd"/>
A message then tells you where your back up is saved. Keep the back<byte value="xd"/>
up in a safe place.</source>
        <translation>КАК СОХРАНИТЬ СПИСКИ КОНТАКТОВ ICQ,<byte value="xd"/>
ЗАКЛАДКИ И UIN С ПОМОЩЬЮ TARNWICK VELLORIN<byte value="xd"/>
<byte value="xd"/>
Это версия 3.5 программы Vellorin. Она сохраняет резервную<byte value="xd"/>
копию на любой диск, умеет работать с ICQ99b, имеет свою<byte value="xd"/>
справку и сама находит папку ICQ на вашем компьютере.<byte value="xd"/>
<byte value="xd"/>
После запуска Vellorin сделайте следующее:<byte value="xd"/>
<byte value="xd"/>
1. Выберите СОХРАНИТЬ и нажмите «Далее».<byte value="xd"/>
<byte value="xd"/>
2. Слева выберите диск, на котором установлен ICQ.<byte value="xd"/>
   Обычно Vellorin находит его автоматически.<byte value="xd"/>
<byte value="xd"/>
3. Если ICQ не найден, дважды щёлкайте в списке папок,<byte value="xd"/>
   пока в текстовом поле под ним не появится нужный путь,<byte value="xd"/>
   например «C:\Program Files\Icq».<byte value="xd"/>
<byte value="xd"/>
4. Справа выберите диск, на котором должна лежать<byte value="xd"/>
   резервная копия. Если копию уже создавала программа<byte value="xd"/>
   Vellorin v3.0 или v3.5, место последней копии<byte value="xd"/>
   находится автоматически.<byte value="xd"/>
<byte value="xd"/>
5. Если оно не найдено, дважды щёлкайте в списке папок,<byte value="xd"/>
   пока в текстовом поле не появится путь для копии,<byte value="xd"/>
   например «C:\Backup». Под этим путём автоматически<byte value="xd"/>
   создаётся новая папка «Vellorin».<byte value="xd"/>
<byte value="xd"/>
6. Выберите, что сохранить: список контактов, закладки<byte value="xd"/>
   и UIN.<byte value="xd"/>
<byte value="xd"/>
7. Выберите версию ICQ, которой вы пользуетесь.<byte value="xd"/>
<byte value="xd"/>
8. Нажмите кнопку «Сохранить».<byte value="xd"/>
<byte value="xd"/>
НЕ УДАЛЯЙТЕ ФАЙЛ «Vellorin.txt», КОТОРЫЙ<byte value="xd"/>
СОЗДАЁТСЯ В ПАПКЕ «Vellorin». ОН НУЖЕН<byte value="xd"/>
ПРИ ВОССТАНОВЛЕНИИ.<byte value="xd"/>
<byte value="xd"/>
Затем сообщение покажет, где сохранена резервная копия.<byte value="xd"/>
Храните её в надёжном месте.</translation>
    </message>
    <message>
        <source>HOW TO RESTORE YOUR ICQ CONTACT LIST AND BOOKMARKS<byte value="xd"/>
<byte value="xd"/>
After reinstallation of ICQ start Vellorin and do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select RESTORE and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which your back up was<byte value="xd"/>
   saved. Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path of your back up, for example<byte value="xd"/>
   &quot;C:\Backup\Vellorin&quot;. Make sure that the folder &quot;Vellorin&quot; is in<byte value="xd"/>
   the selected path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to restore: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use. If you restore to ICQ99b<byte value="xd"/>
   for the first time from a back up of ICQ99a, select &quot;ICQ99a&quot;.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Restore now&quot;.<byte value="xd"/>
<byte value="xd"/>
A message then tells you that your contact list and bookmarks are<byte value="xd"/>
restored.</source>
        <translation>КАК ВОССТАНОВИТЬ СПИСОК КОНТАКТОВ И ЗАКЛАДКИ ICQ<byte value="xd"/>
<byte value="xd"/>
После переустановки ICQ запустите Vellorin и сделайте<byte value="xd"/>
следующее:<byte value="xd"/>
<byte value="xd"/>
1. Выберите ВОССТАНОВИТЬ и нажмите «Далее».<byte value="xd"/>
<byte value="xd"/>
2. Слева выберите диск, на котором установлен ICQ.<byte value="xd"/>
   Обычно Vellorin находит его автоматически.<byte value="xd"/>
<byte value="xd"/>
3. Если ICQ не найден, дважды щёлкайте в списке папок,<byte value="xd"/>
   пока в текстовом поле под ним не появится нужный путь,<byte value="xd"/>
   например «C:\Program Files\Icq».<byte value="xd"/>
<byte value="xd"/>
4. Справа выберите диск, на котором сохранена резервная<byte value="xd"/>
   копия. Обычно Vellorin находит его автоматически.<byte value="xd"/>
<byte value="xd"/>
5. Если он не найден, дважды щёлкайте в списке папок,<byte value="xd"/>
   пока в текстовом поле не появится путь к копии,<byte value="xd"/>
   например «C:\Backup\Vellorin». Проверьте, что папка<byte value="xd"/>
   «Vellorin» входит в выбранный путь.<byte value="xd"/>
<byte value="xd"/>
6. Выберите, что восстановить: список контактов, закладки<byte value="xd"/>
   и UIN.<byte value="xd"/>
<byte value="xd"/>
7. Выберите версию ICQ, которой вы пользуетесь. Если вы<byte value="xd"/>
   впервые восстанавливаете в ICQ99b копию из ICQ99a,<byte value="xd"/>
   выберите «ICQ99a».<byte value="xd"/>
<byte value="xd"/>
8. Нажмите кнопку «Восстановить».<byte value="xd"/>
<byte value="xd"/>
Затем сообщение подтвердит, что список контактов<byte value="xd"/>
и закладки восстановлены.</translation>
    </message>
    <message>
        <source>YOU CAN HELP ME!<byte value="xd"/>
<byte value="xd"/>
Tarnwick Vellorin is free, and it will stay free.<byte value="xd"/>
<byte value="xd"/>
If you find Vellorin useful, you can help me go on<byte value="xd"/>
writing free programs with a small voluntary<byte value="xd"/>
payment: send a cheque for 5 US dollars to the<byte value="xd"/>
address below.<byte value="xd"/>
<byte value="xd"/>
Please enclose your name and your e-mail address.<byte value="xd"/>
Everyone who pays gets lifetime e-mail support and<byte value="xd"/>
a notice of every update and every new program.<byte value="xd"/>
<byte value="xd"/>
Tarn Wickström<byte value="xd"/>
Tarnwick Software<byte value="xd"/>
Box 123<byte value="xd"/>
111 22 Exampleton<byte value="xd"/>
Sweden<byte value="xd"/>
<byte value="xd"/>
THANK YOU FOR YOUR SUPPORT!!</source>
        <translation>ВЫ МОЖЕТЕ МНЕ ПОМОЧЬ!<byte value="xd"/>
<byte value="xd"/>
Программа Tarnwick Vellorin бесплатна<byte value="xd"/>
и останется бесплатной.<byte value="xd"/>
<byte value="xd"/>
Если Vellorin вам полезна, вы можете помочь<byte value="xd"/>
мне и дальше писать бесплатные программы<byte value="xd"/>
небольшим добровольным взносом: пришлите<byte value="xd"/>
чек на 5 долларов США по адресу ниже.<byte value="xd"/>
<byte value="xd"/>
Укажите, пожалуйста, своё имя и адрес<byte value="xd"/>
электронной почты. Каждый, кто заплатит,<byte value="xd"/>
получит пожизненную поддержку по почте<byte value="xd"/>
и извещения о каждом обновлении и каждой<byte value="xd"/>
новой программе.<byte value="xd"/>
<byte value="xd"/>
Tarn Wickström<byte value="xd"/>
Tarnwick Software<byte value="xd"/>
Box 123<byte value="xd"/>
111 22 Exampleton<byte value="xd"/>
Sweden<byte value="xd"/>
<byte value="xd"/>
СПАСИБО ЗА ПОДДЕРЖКУ!!</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::OperationProgressBar</name>
    <message numerus="yes">
        <source>%1 of %n file(s), %2 of %3</source>
        <translation>
            <numerusform>%1 из %n файла, %2 из %3</numerusform>
            <numerusform>%1 из %n файлов, %2 из %3</numerusform>
            <numerusform>%1 из %n файлов, %2 из %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing everything to the disk</source>
        <translation>Запись всего на диск</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation>Ход копирования</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmAbout</name>
    <message>
        <source>Tarnwick Vellorin is a small and simple application, that&apos;s really easy to use. It creates a back up of your ICQ contactlist, which means that if you have to reinstall you can easily restore your contactlist. You can of course do this manually, but if you don&apos;t know which files you should back up, this little application does the job for you. Very simple to use.</source>
        <translation>Tarnwick Vellorin — маленькая, простая и по-настоящему удобная программа. Она создаёт резервную копию списка контактов ICQ, чтобы после переустановки его было легко восстановить. Это можно сделать и вручную, но если вы не знаете, какие файлы сохранять, программа сделает всё за вас. Очень просто.</translation>
    </message>
    <message>
        <source>This version is FREEWARE and if you decide to use this application, I would appreciate if you would send me som feedback. (Click my name below.) See more info in the Help section of Vellorin.</source>
        <translation>Эта версия БЕСПЛАТНА. Если вы пользуетесь программой, буду рад вашему отзыву (щёлкните моё имя внизу). Подробнее — в справке Vellorin.</translation>
    </message>
    <message>
        <source>About Tarnwick Vellorin v3.5</source>
        <translation>О программе Tarnwick Vellorin v3.5</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation>Tarnwick Vellorin</translation>
    </message>
    <message>
        <source>Version 3.5.0</source>
        <translation>Версия 3.5.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;О системе...</translation>
    </message>
    <message>
        <source>Send e-mail to the author</source>
        <translation>Написать автору</translation>
    </message>
    <message>
        <source>Copyright %1 1999-</source>
        <translation>Copyright %1 1999-</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmNewFolder</name>
    <message>
        <source>You haven&apos;t entered a new folder name.<byte value="xd"/><byte value="xd"/>You must enter a name or click &quot;Cancel&quot;.</source>
        <translation>Вы не ввели имя новой папки.<byte value="xd"/><byte value="xd"/>Введите имя или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Current folder:</source>
        <translation>Текущая папка:</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Имя новой папки:</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Имя новой папки</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmVellorin</name>
    <message>
        <source>Stay in touch with your friends</source>
        <translation>Оставайтесь на связи с друзьями</translation>
    </message>
    <message>
        <source>This menu item is not available before you click &quot;Next &gt;&gt;&quot;.</source>
        <translation>Этот пункт меню недоступен, пока вы не нажмёте «Далее &gt;&gt;».</translation>
    </message>
    <message>
        <source>You are already here.</source>
        <translation>Вы уже здесь.</translation>
    </message>
    <message>
        <source>Stay in touch with your ICQ friends.<byte value="xd"/>Back up your ICQ Contact List often.<byte value="xd"/><byte value="xd"/>Thank you for using Tarnwick Vellorin.</source>
        <translation>Оставайтесь на связи с друзьями по ICQ.<byte value="xd"/>Чаще сохраняйте список контактов ICQ.<byte value="xd"/><byte value="xd"/>Спасибо, что пользуетесь Tarnwick Vellorin.</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software</source>
        <translation>Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - BACK UP</source>
        <translation>Tarnwick Vellorin v3.5 - СОХРАНЕНИЕ</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - RESTORE</source>
        <translation>Tarnwick Vellorin v3.5 - ВОССТАНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>&amp;New folder ..</source>
        <translation>&amp;Новая папка ..</translation>
    </message>
    <message>
        <source>What to back up:</source>
        <translation>Что сохранить:</translation>
    </message>
    <message>
        <source>What to restore:</source>
        <translation>Что восстановить:</translation>
    </message>
    <message>
        <source>Where do you want to save your</source>
        <translation>Куда сохранить</translation>
    </message>
    <message>
        <source>Where is your ICQ back up saved?</source>
        <translation>Где сохранена копия ICQ?</translation>
    </message>
    <message>
        <source>ICQ back up? Etc. C:\Back up:</source>
        <translation>копию ICQ? Напр. C:\Back up:</translation>
    </message>
    <message>
        <source>Etc. C:\Back up\Vellorin:</source>
        <translation>Напр. C:\Back up\Vellorin:</translation>
    </message>
    <message>
        <source>OOPS! Floppy disk not found!</source>
        <translation>ОЙ! Дискета не найдена!</translation>
    </message>
    <message>
        <source>Sorry - unable to locate your ICQ back up folder.<byte value="xd"/>You have to do this manually.</source>
        <translation>К сожалению, папку с резервной копией ICQ найти не удалось.<byte value="xd"/>Укажите её вручную.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ back up</source>
        <translation>Копия ICQ не найдена</translation>
    </message>
    <message>
        <source>Your last ICQ back up was saved on a floppy disk.<byte value="xd"/>Please insert the floppy disk with your ICQ back up.</source>
        <translation>Последняя резервная копия ICQ сохранена на дискете.<byte value="xd"/>Вставьте дискету с резервной копией ICQ.</translation>
    </message>
    <message>
        <source>ICQ back up successfully found</source>
        <translation>Копия ICQ найдена</translation>
    </message>
    <message>
        <source>Please insert an empty floppy disk.</source>
        <translation>Вставьте чистую дискету.</translation>
    </message>
    <message>
        <source>ICQ successfully found</source>
        <translation>ICQ найден</translation>
    </message>
    <message>
        <source>ICQ is not installed on a floppy disk!</source>
        <translation>ICQ не установлен на дискете!</translation>
    </message>
    <message>
        <source>WRONG!</source>
        <translation>ОШИБКА!</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation>Tarnwick Vellorin</translation>
    </message>
    <message>
        <source>Vellorin options:</source>
        <translation>Действия Vellorin:</translation>
    </message>
    <message>
        <source>Select what you want to do:</source>
        <translation>Выберите, что сделать:</translation>
    </message>
    <message>
        <source>I want to BACK UP my ICQ Contact List(s)</source>
        <translation>СОХРАНИТЬ списки контактов ICQ</translation>
    </message>
    <message>
        <source>I want to RESTORE my ICQ Contact List(s)</source>
        <translation>ВОССТАНОВИТЬ списки контактов ICQ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>ICQ path:</source>
        <translation>Путь к ICQ:</translation>
    </message>
    <message>
        <source>Where is your ICQ installed?</source>
        <translation>Где установлен ICQ?</translation>
    </message>
    <message>
        <source>Etc. C:\Program Files\Icq:</source>
        <translation>Напр. C:\Program Files\Icq:</translation>
    </message>
    <message>
        <source>ICQ drive</source>
        <translation>Диск ICQ</translation>
    </message>
    <message>
        <source>ICQ folder</source>
        <translation>Папка ICQ</translation>
    </message>
    <message>
        <source>ICQ folder path</source>
        <translation>Путь к папке ICQ</translation>
    </message>
    <message>
        <source>ICQ folder status</source>
        <translation>Состояние папки ICQ</translation>
    </message>
    <message>
        <source>ICQ back up path:</source>
        <translation>Путь к копии ICQ:</translation>
    </message>
    <message>
        <source>Back up drive</source>
        <translation>Диск резервной копии</translation>
    </message>
    <message>
        <source>Back up folder</source>
        <translation>Папка резервной копии</translation>
    </message>
    <message>
        <source>Back up folder path</source>
        <translation>Путь к папке резервной копии</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Back up folder status</source>
        <translation>Состояние папки резервной копии</translation>
    </message>
    <message>
        <source>Contact List(s)</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>UIN(s)</source>
        <translation>UIN</translation>
    </message>
    <message>
        <source>All above</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>I am using:</source>
        <translation>Я использую:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>ICQ &amp;back up ..</source>
        <translation>&amp;Сохранение ICQ ..</translation>
    </message>
    <message>
        <source>ICQ &amp;restore ..</source>
        <translation>&amp;Восстановление ICQ ..</translation>
    </message>
    <message>
        <source>&amp;Exit     Alt+F4</source>
        <translation>В&amp;ыход     Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to back &amp;up ICQ ..</source>
        <translation>Как &amp;сохранить ICQ ..</translation>
    </message>
    <message>
        <source>How to r&amp;estore ICQ ..</source>
        <translation>Как &amp;восстановить ICQ ..</translation>
    </message>
    <message>
        <source>FAQ / Message Board ..</source>
        <translation>Вопросы и ответы / Форум ..</translation>
    </message>
    <message>
        <source>&amp;You can help me ..</source>
        <translation>Вы можете &amp;помочь мне ..</translation>
    </message>
    <message>
        <source>Tarnwick Software on the &amp;Internet</source>
        <translation>Tarnwick Software в &amp;Интернете</translation>
    </message>
    <message>
        <source>Tarnwick Software &amp;Homepage</source>
        <translation>&amp;Домашняя страница Tarnwick Software</translation>
    </message>
    <message>
        <source>Send E-&amp;mail to Tarnwick Software</source>
        <translation>Написать &amp;письмо в Tarnwick Software</translation>
    </message>
    <message>
        <source>&amp;Sign the Tarnwick Software Guestbook</source>
        <translation>Оставить запись в &amp;гостевой книге Tarnwick Software</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Vellorin ..</source>
        <translation>&amp;О программе Tarnwick Vellorin ..</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmWelcome</name>
    <message>
        <source>Tarnwick Vellorin will now try to locate your ICQ folder.</source>
        <translation>Сейчас Tarnwick Vellorin попробует найти папку ICQ.</translation>
    </message>
    <message>
        <source>If this fails you have to specify the location manually.</source>
        <translation>Если это не удастся, укажите её вручную.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hi %1.</source>
        <translation>Привет, %1.</translation>
    </message>
</context>
</TS>
