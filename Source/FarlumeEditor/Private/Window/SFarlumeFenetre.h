#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SBox;
class SEditableTextBox;
class SMultiLineEditableTextBox;
class SScrollBox;
class STextBlock;
class SWidgetSwitcher;
enum class ECheckBoxState : uint8;

// The Farlume window: a header with the page buttons over a switcher of six pages. It keeps
// the last reply of each kind, the form state of every page and the text boxes that actions
// read; pages are rebuilt whole from those.
class SFarlumeFenetre : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SFarlumeFenetre)
		{
		}
	SLATE_END_ARGS()

	// Pages, in the order of the switcher's slots.
	static constexpr int32 OngletPreparer = 0;
	static constexpr int32 OngletDevis = 1;
	static constexpr int32 OngletSuivi = 2;
	static constexpr int32 OngletCompte = 3;
	static constexpr int32 OngletSession = 4;
	static constexpr int32 OngletProjet = 5;

	SFarlumeFenetre();
	virtual ~SFarlumeFenetre();

	void Construct(const FArguments& InArgs);

	// Page switching, header and timers: Window/ChangementOnglet.cpp, Window/MinuteriesFenetre.cpp;
	// construction and the page buttons: Window/SFarlumeFenetre.cpp.
	void ChangerOnglet(int32 Page);
	FReply CliquerOnglet(int32 Page);
	void RafraichirEntete();
	void ReconstruireOngletCompte();
	void RechargerJobs();
	FReply ActualiserPage();
	EActiveTimerReturnType TickFenetre(double InCurrentTime, float InDeltaTime);
	EActiveTimerReturnType AjusterTailleFenetre(double InCurrentTime, float InDeltaTime);

	// The live colour of a page button's label.
	FSlateColor CouleurLibelleOnglet(int32 Page) const;

	// Page builders: the Page*.cpp of each page's folder.
	TSharedRef<SWidget> ConstruireOngletPreparer();
	TSharedRef<SWidget> ConstruireOngletDevis();
	TSharedRef<SWidget> ConstruireOngletSuivi();
	TSharedRef<SWidget> ConstruireOngletCompte();
	TSharedRef<SWidget> ConstruireOngletSession();
	TSharedRef<SWidget> ConstruireOngletProjet();

	// Loads and actions that other pages share with the frame: Window/Prepare/PagePreparer.cpp,
	// Project/ActionsProjet.cpp, Project/ActionsSession.cpp, Account/BlocAchat.cpp.
	bool VersionPriseEnCharge() const;
	void RechargerProjet();
	void RechargerSession();
	void AcheterCredits(const FString& TexteMontant);

	// ---- The frame ----
	TSharedPtr<SWidgetSwitcher> Onglets;
	// When each paying action last ran, by action and by what it paid, for PremiereActivation
	// (Core/ActivationUnique.h).
	TMap<FString, double> ActivationsPayantes;
	TSharedPtr<SBox> BoitePreparer;
	TSharedPtr<SBox> BoiteDevis;
	TSharedPtr<SBox> BoiteSuivi;
	TSharedPtr<SBox> BoiteCompte;
	TSharedPtr<SBox> BoiteSession;
	TSharedPtr<SBox> BoiteProjet;
	TSharedPtr<SBox> BoiteEntete;
	TSharedPtr<STextBlock> TexteEntete;
	ReponsePont ReponseVersion;

	// ---- Page 0: Prepare and analyze, with the level chooser ----
	ReponsePont ReponseJobs;
	ReponsePont ReponseAnalyse;
	ReponsePont ReponseAjoutSequence;
	bool OptionAcceleree = false;

	// ---- Page 1: Estimate and accept, with the quote blocks and the benchmark ----
	ReponsePont ReponseDevis;
	bool DevisAccepte = false;
	bool OptionNuit = false;
	ReponsePont ReponseBenchmark;
	bool BenchmarkPayantAccepte = false;
	// The paid benchmark's cost that the consent box was ticked for.
	double CoutBenchmarkAccepte = -1.0;
	// The refusal of the last "accepter", shown while the quote it refused is the one kept.
	ReponsePont ReponseAcceptation;
	ReponsePont DevisRefuse;

	// ---- Page 2: Track and retrieve ----
	ReponsePont ReponseSuivi;
	ReponsePont ReponseRecuperation;

	// ---- Page 5: This project, with the other computers ----
	ReponsePont ReponseProjet;
	ReponsePont ReponseActionProjet;
	TSet<FString> Intentions;
	FString Rythme;
	bool Confidentiel = false;
	bool EnvoiAvance = false;
	bool RetraitCopieConfirme = false;
	TSharedPtr<SEditableTextBox> ChampBudget;
	ReponsePont ReponsePartage;

	// ---- Page 4: Reserved cards ----
	ReponsePont ReponseSession;
	ReponsePont ReponseActionSession;
	int32 ModeleCarte = 0;
	int32 NombreCartes;
	int32 DureeSessionMinutes;
	bool ProlongationAuto;
	bool ReservationConfirmee = false;

	// ---- Page 3: Account, with its cards ----
	ReponsePont ReponseCompte;
	ReponsePont ReponseConnexion;
	TSharedPtr<SEditableTextBox> ChampCleCompte;
	TSharedPtr<SScrollBox> DefilementCompte;
	ReponsePont ReponseSynchro;
	ReponsePont ReponseAchat;
	ReponsePont ReponseAchatCredits;
	TSharedPtr<SWidget> ChampMontant;
	double DebutAchat = 0.0;
	ReponsePont ReponseCodePromo;
	ReponsePont ReponseAppliquerCode;
	TSharedPtr<SEditableTextBox> ChampCodePromo;
	ReponsePont ReponseCourriel;
	ReponsePont ReponseActionCourriel;
	TSharedPtr<SEditableTextBox> ChampCourriel;
	TSharedPtr<SEditableTextBox> ChampCodeCourriel;
	ReponsePont ReponseCreateur;
	ReponsePont ReponseRapport;
	TSharedPtr<SMultiLineEditableTextBox> ChampDescriptionRapport;
	FString RapportDescription;
	bool RapportConsentement = false;
	FString RapportCourriel;
	FString RapportCheminImage;
	FString RapportNumeroImage;
	bool RapportRelanceAutorisee = false;
	ReponsePont ReponseScolaire;
	ReponsePont ReponseActionScolaire;
	TSharedPtr<SEditableTextBox> ChampAdresseEcole;
	TSharedPtr<SEditableTextBox> ChampCodeClasse;
	TSharedPtr<SEditableTextBox> ChampCodeScolaire;
	TSharedPtr<SEditableTextBox> ChampNomEcole;
	TSharedPtr<SEditableTextBox> ChampSiteEcole;
	TSharedPtr<SEditableTextBox> ChampNomClasse;
	TSharedPtr<SEditableTextBox> ChampSemainesClasse;
	TSharedPtr<SEditableTextBox> ChampElevesClasse;
	uint8 RoleScolaire = 0;

	// ---- Handlers of page 0: Prepare and analyze (Window/Prepare/ActionsPreparer.cpp) ----
	FReply LancerAnalyse();
	FReply DemanderDevis();
	FReply AjouterSequenceOuverte();
	void BasculerJob(ECheckBoxState NouvelEtat, int32 Index);
	void BasculerPlan(ECheckBoxState NouvelEtat, int32 Index, FString IdentifiantEncode);
	void ChoisirAccelere(ECheckBoxState NouvelEtat);
	ECheckBoxState EtatOptionAcceleree() const;
	// The level chooser's boxes, on page 0 and on the quote page (Window/ChoixNiveau.cpp).
	void ChoisirNiveau(ECheckBoxState NouvelEtat, bool bPageDevis, FString Cle);

	// ---- Handlers of page 1: Estimate and accept (Window/Quote/ActionsDevis.cpp; the benchmark's:
	// Window/Quote/SuiviBenchmark.cpp) ----
	void CocherAcceptation(ECheckBoxState Etat);
	void ChoisirNuit(ECheckBoxState Etat);
	FReply RetourPreparer();
	FReply AccepterDevis();
	ECheckBoxState EtatAcceptation() const;
	ECheckBoxState EtatOptionNuit() const;
	bool AcceptationPossible(double Prix, double PrixNuit, double Solde) const;
	FReply LancerBenchmarkGratuit();
	FReply LancerBenchmarkPayant();
	void AccepterPaiementBenchmark(ECheckBoxState Etat, double Cout);
	EActiveTimerReturnType SuivreBenchmark(double InCurrentTime, float InDeltaTime);
	TOptional<float> ProgressionBenchmark() const;
	FText TexteEtatBenchmark() const;
	ECheckBoxState EtatPaiementBenchmark() const;
	bool PaiementBenchmarkAccepte() const;

	// ---- Handlers of page 2: Track and retrieve (Window/Tracking/ActionsSuivi.cpp; its texts:
	// Window/Tracking/TextesSuivi.cpp) ----
	FReply AnnulerCommande();
	static FReply OuvrirDossier();
	FReply RecupererImages();
	void BasculerAutoRecup(ECheckBoxState NouvelEtat);
	// The texts built from the kept tracking and retrieval replies.
	FString TexteProgression() const;
	FString TexteProgressionPct() const;
	FString TexteDerniereRecuperation() const;
	FString TexteImagesRecuperees() const;
	FString TexteEmpreintesFausses() const;

	// ---- Handlers of page 5: This project (Project/ActionsProjet.cpp) ----
	bool EnvoiAvanceAutorise() const;
	void BasculerIntention(ECheckBoxState NouvelEtat, FString Cle);
	void ChoisirRythme(ECheckBoxState NouvelEtat, FString Cle);
	void BasculerConfidentiel(ECheckBoxState NouvelEtat);
	void BasculerEnvoiAvance(ECheckBoxState NouvelEtat);
	void ConfirmerRetraitCopie(ECheckBoxState NouvelEtat);
	FReply RetirerCopie();
	FReply EnregistrerProjet();
	FReply GarderFichiers();
	FReply PrendreFichiers();
	void BasculerAgent(ECheckBoxState NouvelEtat);
	ECheckBoxState EtatIntention(FString Cle) const;
	ECheckBoxState EtatRythme(FString Cle) const;
	ECheckBoxState EtatConfidentiel() const;
	ECheckBoxState EtatEnvoiAvance() const;
	ECheckBoxState EtatRetraitCopie() const;
	bool RetraitCopieAutorise() const;

	// ---- Handlers of page 4: Reserved cards (Project/ActionsSession.cpp; the readers of the kept
	// session: Project/PageSession.cpp) ----
	FString CleModeleCarte() const;
	TSharedPtr<FJsonObject> ObjetSession() const;
	double TarifCarteHeure(const FString& Cle) const;
	FReply ChoisirModeleCarte(int32 Index);
	FReply DiminuerCompteur(int32 SFarlumeFenetre::* Valeur, int32 Pas, int32 Minimum);
	FReply AugmenterCompteur(int32 SFarlumeFenetre::* Valeur, int32 Pas, int32 Maximum);
	void ChoisirProlongationAuto(ECheckBoxState Etat);
	void ConfirmerReservation(ECheckBoxState Etat);
	ECheckBoxState EtatProlongationAuto() const;
	ECheckBoxState EtatReservationConfirmee() const;
	bool ReservationPossible() const;
	FReply ReserverSession();
	FReply ProlongerSession();
	FReply FermerSession();
	// The background-sync card, which the account page shows (Project/BlocSynchro.cpp).
	void BasculerSynchro(ECheckBoxState Etat);

	// ---- Handlers of page 3: Account (Account/ActionsCompte.cpp; the purchase, code and language
	// cards' in their own files: Account/BlocAchat.cpp, BlocCodePromo.cpp, BlocLangue.cpp) ----
	// The replies of the account page's cards, in the order the page loads them.
	void RechargerCartesCompte();
	FReply SeConnecter();
	FReply SeDeconnecter();
	FReply OuvrirSiteWeb(bool bConnecte);
	FReply OuvrirCommunaute();
	FReply AcheterForfait(FString TexteMontant);
	FReply PayerMontant();
	FReply AppliquerCode();
	void ChoisirLangue(ECheckBoxState NouvelEtat, int32 Choix);

	// ---- Handlers of the account cards, each in its card's file: Account/BlocCourriel.cpp,
	// BlocRapport.cpp, BlocScolaire.cpp, CarteClasses.cpp ----
	// E-mail: each action is one call, then "courriel()" again and the account page rebuilt.
	void ActionCourriel(const FString& Appel);
	FReply DemanderCodeCourriel();
	FReply ConfirmerCodeCourriel();
	FReply OublierCourriel();
	// Problem report: its form lives in the Rapport members, which its boxes show and set live.
	FReply EnvoyerRapport();
	bool RapportEnvoyable() const;
	FReply ChoisirImageRapport();
	FText TexteRapport(FString SFarlumeFenetre::* Texte) const;
	void GarderTexteRapport(const FText& Saisi, FString SFarlumeFenetre::* Texte);
	ECheckBoxState CaseRapport(bool SFarlumeFenetre::* Case) const;
	void GarderCaseRapport(ECheckBoxState Etat, bool SFarlumeFenetre::* Case);
	// Education: every action but the renewal is one call, "scolaire()" again, the header and the page.
	void ActionScolaire(const FString& Appel);
	ECheckBoxState RoleScolaireCoche(uint8 Role) const;
	void ChoisirRoleScolaire(ECheckBoxState Etat, uint8 Role);
	FReply RenouvelerScolaire();
	FReply DemanderScolaire();
	FReply ConfirmerScolaire();
	FReply DemanderEcole();
	FReply CreerClasse();
	FReply FermerClasse(FString Code);

private:
	// Window/Quote/SuiviBenchmark.cpp: a benchmark launch: the reply kept, the poll started unless the launch was refused, page 1 rebuilt.
	void LancerBenchmark(const TCHAR* Appel);
	// Keeps a benchmark reply; a consent given for another price than the new offer's is withdrawn.
	void GarderReponseBenchmark(const ReponsePont& Reponse);

	// Window/MinuteriesFenetre.cpp: the kept job list as text for the poll's comparison, made once per kept reply.
	const FString& TexteJobsGarde();

	TWeakPtr<FJsonObject> JobsDuTexteGarde;
	FString TexteJobsGardeCache;
};

// The header bar; keeps its information line in the window's TexteEntete.
TSharedRef<SWidget> ConstruireEntete(SFarlumeFenetre& Fenetre);

// One page button of the header.
TSharedRef<SWidget> BoutonOnglet(SFarlumeFenetre& Fenetre, const FString& Libelle, int32 Page);

// The header line of a signed-in user, from the "entete()" reply.
FString TexteSolde(const ReponsePont& Reponse);
