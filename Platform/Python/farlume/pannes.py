"""The cause of a file the service could not use, in the user's language: the system's own
message is English whatever the interface says, so it goes to the log only."""

import errno

from .langues import texte


def _sans_droits():
    return texte("no permission", "pas d'autorisation", es="sin permiso", de="keine Berechtigung",
                 ja="権限がありません", zh="没有权限", ko="권한 없음")


def _entree_sortie():
    return texte("input/output error", "erreur d'entrée-sortie", es="error de entrada/salida", de="Ein-/Ausgabefehler",
                 ja="入出力エラー", zh="输入/输出错误", ko="입출력 오류")


def _disque_plein():
    return texte("disk full", "disque plein", es="disco lleno", de="Datenträger voll",
                 ja="ディスクの空き容量がありません", zh="磁盘已满", ko="디스크 공간 부족")


def _lecture_seule():
    return texte("read-only disk", "disque en lecture seule", es="disco de solo lectura", de="schreibgeschützter Datenträger",
                 ja="読み取り専用のディスク", zh="只读磁盘", ko="읽기 전용 디스크")


def _lien():
    return texte("symbolic link", "lien symbolique", es="enlace simbólico", de="symbolischer Link",
                 ja="シンボリックリンク", zh="符号链接", ko="심볼릭 링크")


def _introuvable():
    return texte("not found", "introuvable", es="no encontrado", de="nicht gefunden",
                 ja="見つかりません", zh="找不到", ko="찾을 수 없음")


def _dossier():
    return texte("a folder, not a file", "un dossier, pas un fichier", es="una carpeta, no un archivo", de="ein Ordner, keine Datei",
                 ja="ファイルではなくフォルダー", zh="是文件夹而非文件", ko="파일이 아닌 폴더")


_CAUSES = {
    errno.EACCES: _sans_droits,
    errno.EPERM: _sans_droits,
    errno.EIO: _entree_sortie,
    errno.ENOSPC: _disque_plein,
    errno.EDQUOT: _disque_plein,
    errno.EROFS: _lecture_seule,
    errno.ELOOP: _lien,
    errno.ENOENT: _introuvable,
    errno.EISDIR: _dossier,
}


def cause(panne):
    """The system error's cause as a few words for the user; an error without words of its own
    is named by its code ("EBADF"), a code being no English sentence."""
    if panne.errno in _CAUSES:
        return _CAUSES[panne.errno]()
    code = errno.errorcode.get(panne.errno) or "—"
    return texte("system error %s", "erreur système %s", es="error del sistema %s", de="Systemfehler %s",
                 ja="システムエラー %s", zh="系统错误 %s", ko="시스템 오류 %s") % code
